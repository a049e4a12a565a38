/*
 * Builds the card that covers the room: a wall with a split curtain on its rod, a round crest, a
 * row of dishes and a large title. Pieces are added from back to front, so the order of the calls
 * decides what covers what. The turning middle of the crest goes to BlackScreen as
 * _preloaderImage, the one part handed over for animation.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/core/ui/TitleRoom.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "game/idle/room/BlackScreen.h"

using namespace Ui;

namespace {

// The flaps hang from 880 down to 880 - 620 = 260, so their middle is at 570, close to the crest's
// 560.
constexpr float NorenTop = 880, NorenLength = 620, FlapWidth = 216, FlapGap = 14;
constexpr Vec2 Crest{0, 560};

/// The split curtain of the restaurant's door, on its rod.
void AddNoren(Node& wall) {
    // The flaps stand 216 + 14 = 230 apart, which leaves a slit of 14 between neighbours.
    for (const float x : {-1.f, 0.f, 1.f}) {
        const Vec2 middle{x * (FlapWidth + FlapGap), NorenTop - NorenLength / 2};
        UiImage& flap = Patch(wall, At(middle, {FlapWidth, NorenLength}), Palette::Indigo, 30);
        Patch(flap, At(Anchor::Bottom, {0, 70}, {FlapWidth, 16}), Palette::Paper.WithAlpha(0.85f), 0);
    }
    // Added after the flaps to cover their upper edges. It is 3 * 216 + 2 * 14 + 90 = 766 wide and
    // so sticks out 45 on either side.
    Patch(wall, At({0, NorenTop}, {3 * FlapWidth + 2 * FlapGap + 90, 40}), Palette::DarkWood);
}

/// A comet of beads that shows the turning at a glance.
void AddBeads(Node& turning) {
    constexpr int Count = 12;
    constexpr float Radius = 178;
    for (int bead = 0; bead < Count; ++bead) {
        // Bead 0 is at the top, 36 wide and opaque. Bead 11 has t = 0.92 and lies 275 degrees
        // further clockwise, about 18 wide with an alpha of 0.27.
        const float t = float(bead) / Count, angle = 90 - t * 300;
        const Vec2 at{Radius * Math::CosDeg(angle), Radius * Math::SinDeg(angle)};
        Patch(turning, At(at, 36 - 20 * t), Palette::LanternRed.WithAlpha(1 - 0.8f * t));
    }
}

/// The house crest on the curtain. Its middle turns while the room is being made.
Node& AddCrest(Node& wall) {
    UiImage& rim = Patch(wall, At(Crest, 480), Palette::Gold);
    UiImage& face = Patch(rim, Sized(440), Palette::Paper);
    // The rim and the face stay outside this group, so they keep still while it turns.
    Node& turning = Group(face, "Preloader", Sized(440));
    AddBeads(turning);
    Picture(turning, Sized(300), "idle/maki");
    return turning;
}

/// Dishes waiting on the counter, each on its shadow.
void AddDishes(AnyNode screen) {
    constexpr std::pair<const char*, float> Dishes[] = {
        {"orders/soup", -330}, {"orders/nigiri", 0}, {"orders/salad", 330}};
    for (const auto& [dish, x] : Dishes) {
        Patch(screen, At({x, -750}, {230, 44}), Palette::Grain.WithAlpha(0.5f));
        Picture(screen, At({x, -640}, 270), dish);
    }
}

}  // namespace

void AddRoomCurtain(MainScene& scene) {
    auto& curtain = scene.AddElement<BlackScreen>(UiLayer::System, "BlackScreen");
    // First among its siblings, so that other elements of the System layer are drawn over the
    // curtain.
    curtain.Self().SetSiblingIndex(0);
    curtain.Self().Add<CanvasGroup>();
    Node& wall = TitleRoom(curtain);
    AddNoren(wall);
    curtain._preloaderImage = AddCrest(wall);
    AddDishes(curtain);
    LocalTitle(curtain, At({0, 70}, {1000, 260}), "room_opening", 200, UiColor::Cream).Label().style.outline = 0.06f;
}
