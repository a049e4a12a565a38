#pragma once

#include "content/kit/ui/Place.h"
#include "content/kit/ui/UiSkin.h"
#include "engine/ui/UiText.h"

/// Texts wrap, and shrink to fit their place, but never below `SmallestText`.
namespace Ui {

constexpr float SmallestText = 34;

/// Plain text for panels.
UiText& Label(AnyNode parent, const Place& place, std::string text, float size = 48, Color color = UiColor::Ink);
/// Outlined text, which reads over the scene and on any colour.
UiText& Title(AnyNode parent, const Place& place, std::string text, float size = 80, Color color = Color::White,
              Color outline = UiColor::Ink);
/// What is written on a face of that tone.
UiText& Caption(AnyNode parent, const Place& place, std::string text, float size, Tone tone);

// These answer their text; the whole thing is its parent.

/// A banner with a heading; best about 170 high.
UiText& Ribbon(AnyNode parent, const Place& place, std::string text, Tone tone = Tone::Red);
/// A raised tag, such as the level's number.
UiText& Tag(AnyNode parent, const Place& place, std::string text, Tone tone = Tone::Cream);
/// A small mark with a white rim, for the corner of a button: "!", "3", "NEW".
UiText& Badge(AnyNode parent, const Place& place, std::string text, Tone tone = Tone::Red);
/// A figure on a dark pill with an icon, its sibling "Icon", at the left end; best about 300x90.
UiText& Counter(AnyNode parent, const Place& place, std::string_view icon, std::string text);
/// An icon, its sibling "Icon", and an outlined figure that stay centred together, as a price does.
UiText& Amount(AnyNode parent, const Place& place, std::string_view icon, std::string text);

/// Outlined text in the scene, `height` world units tall, that faces the camera.
UiText& WorldTitle(Node& parent, Vec3 position, std::string text, float height, Color color = Color::White);
/// A canvas in the scene to build on, `size` reference pixels large and `worldWidth` units wide.
Node& WorldBoard(Node& parent, std::string name, Vec3 position, Vec2 size, float worldWidth);

}  // namespace Ui
