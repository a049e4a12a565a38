#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

class DrawList;
struct View;

/// Looks along its node's +z; the node's scale is ignored. Screen points are in reference pixels (see Screen).
class Camera : public Component {
public:
    enum class Role {
        Anchor,  ///< Never draws: it only holds a pose, a field of view and clip planes.
        Main,    ///< Draws every frame, and is what `Main()` finds.
        Extra,   ///< Draws every frame: into `targetTexture`, or over the cameras of lower `depth`.
    };

    /// The active main camera; empty when there is none.
    static Ref<Camera> Main();
    /// The active cameras that draw, in drawing order.
    static std::vector<Camera*> Drawing();

    /// Width over height of what it draws to.
    float Aspect() const;
    /// z is the distance along the view, negative behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    /// Its pose and lens for a picture of the given shape.
    View ViewFor(float aspect) const;
    /// Draws what it sees now, whatever its role, into a new texture. Blank when drawing is off.
    /// With an `aspect`, a view of that shape is stretched to fit.
    TexturePtr Snapshot(int width, int height, std::optional<float> aspect = {}) const;

    Role role = Role::Anchor;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000;
    std::uint32_t cullingMask = ~0u;  ///< A bit for each node layer.
    float depth = 0;                  ///< Cameras draw in rising order; only the first on the screen clears it.
    Color backgroundColor{0.5f, 0.84f, 0.78f, 1};
    float shadowDistance = 300;  ///< Nothing further away is shadowed; 0 turns shadows off.
    TexturePtr targetTexture;    ///< From `Texture::RenderTarget`; null for the screen.

    /// When set, the camera draws only what this adds, in the order added and without shadows: how a canvas puts
    /// meshes and particles between its layers.
    std::function<void(DrawList&)> orderedPass;
    /// When set and answering true, what it draws is solid all over, so the cameras before it are left out.
    std::function<bool()> coversScreen;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
