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
    float relief = 0;                 ///< How far the silhouette keeps the model's light and shade, from 0 to 1.
    std::optional<Bounds> frame;      ///< The part to show, in the root's space; all of it when absent.
};

/// Pictures of node trees, live or template, framed to fit. The root is shown even when inactive.
namespace Icon {

/// Draws now. Blank when drawing is off.
Image Render(const Node& root, const IconStyle& style = {});
/// A template's picture, which is drawn when it is first shown and its meshes have been built. The template is only
/// borrowed, so nothing but the picture stays. The style's size is in reference pixels. A template that measures
/// another while it is built names that one as `measured`, so that it is not built until that takes no waiting.
TexturePtr Of(std::string path, const IconStyle& style = {}, std::string measured = {});
/// The box that holds every vertex drawn under the root, relative to it, as a camera turned by `rotation` sees it.
Bounds SeenBounds(const Node& root, Quat rotation);

}  // namespace Icon
