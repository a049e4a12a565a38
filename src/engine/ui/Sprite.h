#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Insets.h"

class Texture;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for the interface. A drawing is painted only when it is shown, and at the size it is shown.
class Sprite {
public:
    /// `data/sprites/NAME.svg`, as in `Load("ui/coin")`; the same name gives the same sprite. A missing file is logged
    /// and gives null.
    static SpritePtr Load(std::string_view name);
    /// The document's `width` and `height` are the native size. An image stretches only what lies inside `border`.
    static SpritePtr FromSvg(std::string svg, Insets border = {});
    /// For a model's icon or what a camera draws.
    static SpritePtr FromTexture(std::shared_ptr<Texture> texture);

    /// In reference pixels.
    Vec2 NativeSize() const { return nativeSize; }
    const Insets& Border() const { return border; }
    bool IsSliced() const { return border != Insets{}; }
    /// A texture with about `density` texels for each unit of the native size.
    const std::shared_ptr<Texture>& TextureAt(float density) const;

private:
    std::shared_ptr<const std::string> svg;
    std::shared_ptr<Texture> fixedTexture;
    Vec2 nativeSize;
    Insets border;
    mutable std::map<int, std::shared_ptr<Texture>> paintings;  ///< By density step.
};
