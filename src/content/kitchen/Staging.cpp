#include "content/kitchen/Staging.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

int Kitchen::NoodleLayer() {
    return Layers::Named("Noodles");
}

int Kitchen::SliceLayer() {
    return Layers::Named("SaladSlices");
}

int Kitchen::GuardLayer() {
    return Layers::IgnoreRays;
}

int Kitchen::SoupFloorLayer() {
    return Layers::Named("Borders");
}

void Kitchen::SeparateLayers() {
    // A heavy slice would squeeze the noodles out of the soup.
    Physics::SetLayersCollide(NoodleLayer(), SliceLayer(), false);
    // Toppings would come to rest on top of the guards, in mid-air.
    Physics::SetLayersCollide(GuardLayer(), Layers::Default, false);
}

Node& Kitchen::AddStage(Node& parent, float yaw) {
    return parent.AddChild("Stage", {}, {0, yaw - 90, 0});
}

Camera& Kitchen::AddCamera(Node& parent, const Shot& shot) {
    const Vec3 position = Vec3{Vec2::Polar(shot.pitch, shot.distance), shot.across} + Vec3::Up * shot.height;
    auto& camera = parent.AddChild("Camera", position, {shot.pitch, -90, 0}).Add<Camera>();
    camera.fieldOfView = shot.fieldOfView;
    return camera;
}
