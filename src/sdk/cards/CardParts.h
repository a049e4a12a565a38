#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

/// What the kit's cards are made of. Positions are from the parent's middle, in reference pixels.
namespace MoxKit::CardParts {

struct Paint {
    uint32_t face, lip;
};

constexpr Paint Cream{0xFFF8EC, 0xE3C9A0}, Green{0x55C94D, 0x2E8F3A}, Blue{0x3F63B8, 0x27407A}, Red{0xF0483E, 0xAE2A2E};
constexpr Color Ink = Color::Hex(0x3A2A26), SoftInk = Color::Hex(0x9A6B4C), Light = Color::Hex(Cream.face);

/// A canvas over all of the game's, which outlives scenes.
Canvas& CreateCanvas(const std::string& name, int sortingOrder);

UiImage& AddImage(Node& parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size);
/// A rounded slab on a darker lip.
UiImage& AddPanel(Node& parent, const std::string& name, Paint paint, Vec2 position, Vec2 size);
/// A flat bar with round ends.
UiImage& AddPill(Node& parent, const std::string& name, Color color, Vec2 position, Vec2 size);
UiText& AddText(Node& parent, const std::string& key, float fontSize, Color color, Vec2 position, Vec2 size);
UiButton& AddTextButton(Node& parent, const std::string& name, const std::string& key, Paint paint, Vec2 position);
UiButton& AddCloseButton(Node& parent, const std::string& name, Vec2 position);

/// Lets a node grow into view, on real time.
void PopIn(Node& node);

}  // namespace MoxKit::CardParts
