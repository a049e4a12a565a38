/*
 * Builds the looks of buttons; the templates in the header add the component that hears the
 * clicks. Each face is an image that takes hits, made by AddFace, with a caption or icon laid over
 * it. Proportions come from the height of the box, so the place must be resolved when the face is
 * made.
 */
#include "content/kit/ui/Buttons.h"

#include "content/kit/ui/Labels.h"
#include "content/kit/ui/Layouts.h"
#include "content/kit/ui/Pictures.h"

namespace {

constexpr float IconGap = 16;

void MakeTarget(UiImage& image) {
    image.raycastTarget = true;
    // Half of what is missing goes on each side: a face of 80x60 gets a padding of 15 and 25,
    // which makes 110x110. Larger faces get 0, never a negative padding.
    image.hitPadding = Vec2::Max(Vec2::One * Ui::SmallestTarget - image.Box().Size(), Vec2::Zero) / 2;
}

UiImage& AddFace(AnyNode parent, std::string name, const Ui::Place& place) {
    auto& face = Ui::Group(parent, std::move(name), place).Add<UiImage>();
    MakeTarget(face);
    return face;
}

void AddIcon(AnyNode parent, const Ui::Place& place, std::string_view icon) {
    Ui::Picture(parent, place, icon).Self().name = "Icon";
}

}  // namespace

Node& Ui::ButtonFace(AnyNode parent, std::string name, const Place& place, Tone tone, std::string text,
                     std::string_view icon) {
    UiImage& face = AddFace(parent, std::move(name), place);
    const Vec2 size = face.Box().Size();
    // A height of 0 has no sprite to match, so the main button's height stands in.
    face.sprite = UiSkin::Button(tone, size.y > 0 ? size.y : MainButtonSize.y);

    const float margin = Math::Min(0.2f * size.y, 40);
    // Leaves out the foot of the button, so that the content is centred on the raised face. The
    // icon alone uses the same offset.
    const Place inside = Fill({margin, UiSkin::ButtonFoot * size.y, margin, 0});
    const float fontSize = Math::Min(0.46f * size.y, 96);
    if (icon.empty()) {
        Caption(face, inside, std::move(text), fontSize, tone);
    } else if (text.empty()) {
        AddIcon(face, At(inside.offset, 0.6f * Math::Min(size.x, size.y)), icon);
    } else {
        const float iconSide = 0.56f * size.y;
        RowLayout& row = Row(face, "Content", inside, IconGap);
        AddIcon(row, Sized(iconSide), icon);
        UiText& caption = Caption(row, Sized(0, 0.8f * size.y), std::move(text), fontSize, tone);
        // The text gets what the icon leaves: on a 600x184 button 600 - 73.6 - 103.04 - 16, about
        // 407.
        caption.FitWidth(size.x - 2 * margin - iconSide - IconGap);
    }
    return face.Self();
}

Node& Ui::RoundButtonFace(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view icon) {
    UiImage& face = AddFace(parent, std::move(name), place);
    face.sprite = UiSkin::RoundButton(tone);
    const float side = face.Box().Size().y;
    AddIcon(face, At({0, 0.04f * side}, 0.54f * side), icon);
    return face.Self();
}

Node& Ui::LinkFace(AnyNode parent, std::string name, const Place& place, std::string text) {
    constexpr float FontSize = 54;
    UiImage& face = AddFace(parent, std::move(name), place);
    // The image stays, though invisible, because it is what takes the hits.
    face.SetTint(Color::Clear);
    Title(face, Fill(), std::move(text), FontSize);
    return face.Self();
}

UiText& Ui::TextOf(AnyNode node) {
    // Inactive nodes count too, so the text of a hidden button can be set before it is shown.
    return *Ref<UiText>(Ref<Node>(node.Get())->GetInChildren<UiText>(Inactive::Include));
}

UiImage& Ui::IconOf(AnyNode node) {
    return Ref<Node>(Ref<Node>(node.Get())->FindDeep("Icon"))->Require<UiImage>();
}
