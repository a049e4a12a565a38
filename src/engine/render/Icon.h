#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

#include <optional>

class Node;

/// How a model is shown in its icon.
struct IconStyle {
    int width = 256;
    int height = 256;
    float pitch = 25;      ///< Degrees that the camera looks down.
    float yaw = -25;       ///< Degrees that the camera is turned; 0 looks along +z.
    float margin = 0.06f;  ///< Share of the picture left free on each side.
    Color background{0, 0, 0, 0};
    std::optional<Color> silhouette;  ///< Fills the outline with one colour.
    std::optional<Bounds> frame;      ///< The part to show, in the root's space; all of it when absent.
};

/// Pictures of node trees, live or template, framed to fit. The root is shown even when inactive.
namespace Icon {

/// Draws now. Blank when drawing is off.
Image Render(const Node& root, const IconStyle& style = {});
/// A texture that is drawn when it is first shown, so it costs nothing until then. `model` may give null.
TexturePtr Of(std::function<const Node*()> model, const IconStyle& style = {});

}  // namespace Icon
