#pragma once

class Camera;

namespace Kitchen {

constexpr const char* QualityBar = "Screens/QualityBar";

int NoodleLayer();
int SliceLayer();
/// The unseen walls above a dish's rim.
int GuardLayer();
/// The unseen floor under the soup's surface, through which streams pass.
int SoupFloorLayer();
/// Says which of those pass through each other.
void SeparateLayers();

/// A child whose axes are the viewer's: x to the right and z away. It may be turned further about y.
Node& AddStage(Node& parent, float yaw = 0);

/// A view of the point `height` above the parent, from the cook's side. Angles are in degrees.
struct Shot {
    float height;
    float pitch;
    float distance;
    float fieldOfView = 45;
    /// How far to the viewer's right of the parent the view is centred.
    float across = 0;
};
Camera& AddCamera(Node& parent, const Shot& shot);

}  // namespace Kitchen
