/*
 * Builds the nodes of the kit's cards, from canvas and panel down to texts and buttons. The Add
 * functions hang a new node under the given parent and return a part of it, so that calls nest: a
 * button is a panel with a shine, then a text or a cross on it, and last the UiButton. Panels and
 * pills are small SVG pictures that are sliced to size.
 */
#include "sdk/cards/CardParts.h"

#include "engine/ui/RectTransform.h"
#include "sdk/MoxKit.h"

namespace MoxKit::CardParts {
namespace {

constexpr float LipHeight = 14, LargestRadius = 60;
// The lip is added to the close button's height, which leaves a face of 120 by 120. With the
// radius at its cap of 60, that face is a circle.
constexpr Vec2 TextButtonSize{560, 150}, CloseButtonSize{120, 120 + LipHeight};

Node& AddBox(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    RectTransform::Of(node).SetSizeDelta(size).SetAnchoredPosition(position);
    return node;
}

/// The smallest drawing from which a rounded rectangle of any size can be sliced.
SpritePtr Rounded(Paint paint, float radius, float lip) {
    // The corners take up `radius` on each side, and the 4 between them are there to stretch. A
    // radius of 60 gives a side of 124 and, with a lip of 14, a height of 138.
    const float side = 2 * radius + 4;
    // The lip is drawn first and lower down, so the face covers all of it but the bottom edge.
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
        <rect y="{2}" width="{0}" height="{0}" rx="{3}" fill="#{4:06X}"/>
        <rect width="{0}" height="{0}" rx="{3}" fill="#{5:06X}"/></svg>)",
                                        side, side + lip, lip, radius, paint.lip, paint.face);
    // The SVG text doubles as the key, so equal colours, radius and lip share one sprite. One
    // border is wider by the lip, which keeps its height when the sprite is sliced.
    return Resources::Shared(svg, [&] { return Sprite::FromSvg(svg, {radius, radius + lip, radius, radius}); });
}

Node& AddButtonFace(Node& parent, const std::string& name, Paint paint, Vec2 position, Vec2 size) {
    UiImage& face = AddPanel(parent, name, paint, position, size);
    face.raycastTarget = true;
    // On a text button of 560 by 150, the shine is 485 by 30 with its middle at 45, which leaves
    // 15 free below the top edge.
    const Vec2 shineSize{size.x - size.y / 2, size.y / 5};
    AddPill(face.Self(), "Shine", Light.WithAlpha(0.25f), {0, size.y / 2 - shineSize.y}, shineSize);
    return face.Self();
}

}  // namespace

Canvas& CreateCanvas(const std::string& name, int sortingOrder) {
    Canvas& canvas = Canvas::Create(nullptr, name, sortingOrder);
    canvas.Self().KeepAcrossLoads();
    return canvas;
}

UiImage& AddImage(Node& parent, const std::string& name, SpritePtr sprite, Vec2 position, Vec2 size) {
    UiImage& image = AddBox(parent, name, position, size).Add<UiImage>();
    image.sprite = std::move(sprite);
    return image;
}

UiImage& AddPanel(Node& parent, const std::string& name, Paint paint, Vec2 position, Vec2 size) {
    // The lip is taken off before halving, so the face of a low panel ends in half circles. A
    // height of 104 gives a radius of 45; from 134 on, the cap of 60 applies.
    const float radius = std::min(LargestRadius, (size.y - LipHeight) / 2);
    return AddImage(parent, name, Rounded(paint, radius, LipHeight), position, size);
}

UiImage& AddPill(Node& parent, const std::string& name, Color color, Vec2 position, Vec2 size) {
    // Drawn in white so that the tint alone gives the colour. Pills of one height share a sprite
    // whatever their colours.
    UiImage& pill = AddImage(parent, name, Rounded({0xFFFFFF, 0xFFFFFF}, size.y / 2, 0), position, size);
    pill.SetTint(color);
    return pill;
}

UiText& AddText(Node& parent, const std::string& key, float fontSize, Color color, Vec2 position, Vec2 size) {
    UiText& text = AddBox(parent, key, position, size).Add<UiText>();
    text.style.size = fontSize;
    text.SetTint(color);
    text.SetText(message(key));
    return text;
}

UiButton& AddTextButton(Node& parent, const std::string& name, const std::string& key, Paint paint, Vec2 position) {
    Node& face = AddButtonFace(parent, name, paint, position, TextButtonSize);
    // Moving the text up by half the lip centres it on the face instead of on the whole slab.
    TextStyle& style = AddText(face, key, 64, Light, {0, LipHeight / 2}, TextButtonSize * 0.85f).style;
    style.outline = 0.08f;
    style.outlineColor = Color::Hex(paint.lip);
    return face.Add<UiButton>();
}

UiButton& AddCloseButton(Node& parent, const std::string& name, Vec2 position) {
    Node& face = AddButtonFace(parent, name, Red, position, CloseButtonSize);
    AddImage(face, "Cross", Sprite::Load("ui/close"), {0, LipHeight / 2}, {72, 72});
    return face.Add<UiButton>();
}

void PopIn(Node& node) {
    node.SetLocalScale(0.85f);
    // OutBack goes a little past full size before it settles.
    Tween::Scale(node, 1.f, 0.25f).Ease(Ease::OutBack).RealTime();
}

}  // namespace MoxKit::CardParts
