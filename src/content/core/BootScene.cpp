#include "content/core/BootScene.h"

#include "content/core/ui/Controls.h"
#include "content/kit/Palette.h"
#include "engine/ui/Canvas.h"
#include "game/core/boot/GameInit.h"
#include "game/screens/billboards/AnzuChecMemory.h"

namespace {

/// A row of curtain flaps along the top, each printed with a dish.
void AddCurtain(Node& screen) {
    constexpr const char* Dishes[] = {"orders/soup", "orders/sashimi", "orders/roll", "orders/noodles", "orders/salad"};
    constexpr float FlapWidth = 216;
    float x = -2 * FlapWidth;
    for (const char* dish : Dishes) {
        UiImage& flap = Ui::Patch(screen, Ui::At(Anchor::Top, {x, -110}, {FlapWidth - 10, 340}), Palette::Indigo, 28);
        Ui::Picture(Ui::Patch(flap, Ui::At({0, -56}, 164), Palette::Paper), Ui::Sized(120), dish);
        x += FlapWidth;
    }
}

void AddLogo(Node& screen) {
    Node& logo = Ui::Group(screen, "Logo", Ui::At({0, 220}, 640));
    Ui::Rays(logo, Ui::Sized(1300), Palette::Paper, 12);
    Ui::Patch(logo, Ui::Fill(), Palette::DarkWood, 150);
    Ui::Patch(logo, Ui::Fill(32), Palette::Paper, 120);
    Ui::Picture(logo, Ui::At({-95, 85}, 310), "orders/roll");
    Ui::Picture(logo, Ui::At({55, -75}, 390), "orders/nigiri");
    Ui::LocalTitle(screen, Ui::At({0, -220}, {1000, 280}), "game_title", 230);
    Ui::Localize(Ui::Ribbon(screen, Ui::At({0, -420}, {720, 150}), ""), "game_subtitle");
}

RectTransform& AddBar(Node& screen) {
    UiImage& frame = Ui::Patch(screen, Ui::At(Anchor::Bottom, {0, 220}, {760, 84}), Palette::Panel);
    UiImage& track = Ui::Patch(frame, Ui::Fill(12), UiColor::Well);
    return Ui::Picture(track, Ui::Fill(), UiSkin::BarFill(Tone::Green, 60)).Box().SetAnchors(Vec2::Zero, Vec2::Up);
}

}  // namespace

void BuildBootScene(Node& root) {
    Node& screen = Canvas::Create(root, "Canvas").Self();
    Ui::Backdrop(screen, Palette::Wall, Palette::Wainscot);
    AddLogo(screen);
    AddCurtain(screen);
    root.AddChild("MemoryCheck").Add<AnzuChecMemory>();
    root.AddChild("GameInit").Add<GameInit>().loadingBar = AddBar(screen);
}
