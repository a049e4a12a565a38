#pragma once

#include "content/kit/ui/Place.h"
#include "content/kit/ui/UiSkin.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

/// A button's node carries its image, and the component `T` that hears the clicks: `Button<CustomButton>(...)`.
namespace Ui {

/// No button takes hits on less than this square.
constexpr float SmallestTarget = 110;
/// The size of the button that goes on.
constexpr Vec2 MainButtonSize{600, 184};

/// The looks alone, with no handler.
Node& ButtonFace(AnyNode parent, std::string name, const Place& place, Tone tone, std::string text,
                 std::string_view icon = {});
Node& RoundButtonFace(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view icon);
Node& LinkFace(AnyNode parent, std::string name, const Place& place, std::string text);

/// A chunky button with a text, an icon, or an icon before a text.
template <class T = UiButton>
T& Button(AnyNode parent, std::string name, const Place& place, Tone tone, std::string text,
          std::string_view icon = {}) {
    return ButtonFace(parent, std::move(name), place, tone, std::move(text), icon).Add<T>();
}

/// A rounded square with an icon.
template <class T = UiButton>
T& IconButton(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view icon) {
    return Button<T>(parent, std::move(name), place, tone, "", icon);
}

template <class T = UiButton>
T& RoundButton(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view icon) {
    return RoundButtonFace(parent, std::move(name), place, tone, icon).Add<T>();
}

/// Only an outlined text, as for "No, thanks".
template <class T = UiButton>
T& Link(AnyNode parent, std::string name, const Place& place, std::string text) {
    return LinkFace(parent, std::move(name), place, std::move(text)).Add<T>();
}

/// The first text at or below a node. Throws when there is none.
UiText& TextOf(AnyNode node);
/// The image called "Icon" below a button or a counter. Throws when there is none.
UiImage& IconOf(AnyNode node);

}  // namespace Ui
