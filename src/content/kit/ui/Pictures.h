#pragma once

#include "content/kit/ui/Place.h"
#include "content/kit/ui/UiSkin.h"
#include "engine/ui/UiImage.h"

namespace Ui {

/// A common icon by its name in `data/sprites/ui` ("coin"), or with a slash any sprite ("orders/roll").
SpritePtr IconSprite(std::string_view name);

/// A sprite that keeps its shape, unless it is sliced. It lets the pointer through.
UiImage& Picture(AnyNode parent, const Place& place, SpritePtr sprite, Color tint = Color::White);
UiImage& Picture(AnyNode parent, const Place& place, std::string_view icon, Color tint = Color::White);
/// A flat rounded rectangle; with no radius, a pill or a disc.
UiImage& Patch(AnyNode parent, const Place& place, Color color = UiColor::Well, float radius = 0);
/// The dark, see-through pill behind a figure that stands over the scene.
UiImage& DarkPill(AnyNode parent, const Place& place);
/// A raised card that stops the pointer. Small ones get tighter corners.
UiImage& Panel(AnyNode parent, const Place& place, Tone tone = Tone::Cream);
/// A speech bubble, its tip under the point `tipAt` (0..1) of its lower edge.
UiImage& Bubble(AnyNode parent, const Place& place, float tipAt = 0.5f);

/// Dims all that is behind it and stops the pointer.
UiImage& Shade(AnyNode parent, float alpha = 0.72f);
/// A solid background that stops the pointer. Over the whole screen it spares drawing the scene.
UiImage& Backdrop(AnyNode parent, Color top, Color bottom);
/// An invisible area that takes the pointer; add a handler to its node.
Node& HitArea(AnyNode parent, std::string name, const Place& place = Fill());

/// Sunbeams, for behind a prize. They stand still unless given a speed.
UiImage& Rays(AnyNode parent, const Place& place, Color color = UiColor::Gold, float degreesPerSecond = 0);
/// The tutorials' pointing hand. Its node is the fingertip.
UiImage& PointingHand(AnyNode parent, Vec2 offset = {}, Vec2 anchor = Anchor::Center);

}  // namespace Ui
