#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

/// How the room or the city is looked at: from far above, through a long lens. Angles are in degrees.
struct FarView {
    float yaw, pitch, distance;
    float fieldOfView = 28;

    Vec3 Euler() const { return {pitch, yaw, 0}; }
    /// Where the camera stands to have this point in the middle.
    Vec3 PlaceFor(Vec3 target) const { return target - Quat::Euler(Euler()) * Vec3::Forward * distance; }

    /// Gives a node the lens of this view.
    Camera& AddLens(Node& node) const {
        Camera& camera = node.Add<Camera>();
        camera.fieldOfView = fieldOfView;
        camera.nearClip = distance * 0.3f;
        camera.farClip = camera.shadowDistance = distance * 1.7f;
        return camera;
    }

    Camera& AddAnchor(Node& parent, std::string name, Vec3 target) const {
        return AddLens(parent.AddChild(std::move(name), PlaceFor(target), Euler()));
    }
};
