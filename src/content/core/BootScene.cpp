/*
 * Builds the title scene shown while the game loads. The room, logo and curtain are added to one
 * canvas from back to front, and the loading bar comes last. Two nodes outside the canvas carry
 * the memory check and GameInit, which is given the bar's fill to work with.
 */
#include "content/core/BootScene.h"

#include "content/core/ui/Controls.h"
#include "content/core/ui/TitleRoom.h"
#include "content/kit/Palette.h"
#include "engine/ui/Canvas.h"
#include "game/core/boot/GameInit.h"
#include "game/screens/billboards/AnzuChecMemory.h"

namespace {

/// A row of curtain flaps along the top, each printed with a dish.
void AddCurtain(Node& screen) {
    constexpr const char* Dishes[] = {"orders/soup", "orders/sashimi", "orders/roll", "orders/noodles", "orders/salad"};
    constexpr float FlapWidth = 216;
    // The x of the first flap's centre. Five flaps 216 apart lie at -432, -216, 0, 216 and 432, so
    // the row is centred; another number of dishes needs another start.
    float x = -2 * FlapWidth;
    for (const char* dish : Dishes) {
        // Drawn 10 narrower than the spacing, which leaves a gap between neighbours.
        UiImage& flap = Ui::Patch(screen, Ui::At(Anchor::Top, {x, -110}, {FlapWidth - 10, 340}), Palette::Indigo, 28);
        Ui::Picture(Ui::Patch(flap, Ui::At({0, -56}, 164), Palette::Paper), Ui::Sized(120), dish);
        x += FlapWidth;
    }
}

/// A window between two lanterns, over the wainscot and the counter.
void AddRoom(Node& screen) {
    Ui::Picture(Ui::TitleRoom(screen), Ui::At({0, 250}, 860), "core/window");
}

// The roll is added before the nigiri, so the nigiri lies over it where they overlap. The title
// and subtitle are children of the screen and not of the logo group, so moving the group leaves
// them in place.
void AddLogo(Node& screen) {
    Node& logo = Ui::Group(screen, "Logo", Ui::At({0, 270}, 640));
    Ui::Picture(logo, Ui::At({-125, 95}, 370), "orders/roll");
    Ui::Picture(logo, Ui::At({70, -65}, 470), "orders/nigiri");
    Ui::LocalTitle(screen, Ui::At({0, -170}, {1000, 280}), "game_title", 230).Label().style.outline = 0.06f;
    Ui::Localize(Ui::Ribbon(screen, Ui::At({0, -370}, {720, 150}), ""), "game_subtitle");
}

// Answers the box of the green fill, not of the frame, because the fill is the part that has to
// grow.
RectTransform& AddBar(Node& screen) {
    UiImage& frame = Ui::Patch(screen, Ui::At(Anchor::Bottom, {0, 262}, {760, 84}), Palette::DarkWood);
    UiImage& track = Ui::Patch(frame, Ui::Fill(12), Palette::Paper);
    // Both anchors lie at x = 0, so the fill starts with no width at the left edge and spans the
    // track's height. Moving the second anchor's x towards 1 widens it.
    return Ui::Picture(track, Ui::Fill(), UiSkin::BarFill(Tone::Green, 60)).Box().SetAnchors(Vec2::Zero, Vec2::Up);
}

}  // namespace

void BuildBootScene(Node& root) {
    Node& screen = Canvas::Create(root, "Canvas").Self();
    AddRoom(screen);
    AddLogo(screen);
    AddCurtain(screen);
    root.AddChild("MemoryCheck").Add<AnzuChecMemory>();
    // The right side of an assignment is evaluated first, so the bar exists before the GameInit
    // node is made.
    root.AddChild("GameInit").Add<GameInit>().loadingBar = AddBar(screen);
}
