/*
 * Builds the start screen's tutorial layer: two shades, then a focus node that holds the
 * information cards and the pointing finger. Each message has its own canvas group, so it can be
 * faded as a whole, and the screen keeps references to the groups, shades and finger together with
 * the target colours, curve and duration for showing them. Cards and the speech bubble share one
 * routine for their contents.
 */
#include "content/core/ui/Controls.h"
#include "content/screens/Footer.h"
#include "content/screens/start/StartParts.h"
#include "engine/animation/ClipPlayer.h"
#include "game/screens/start/ScreenStartGame.h"

using namespace Ui;

namespace {

constexpr Vec2 CardSize{880, 620};

CanvasGroup& AddInfoGroup(AnyNode layer, std::string name) {
    return Group(layer, std::move(name)).Add<CanvasGroup>();
}

/// A picture and a few words under a heading. The heading's key is the text's with "_title".
Node& Inscribe(UiImage& card, const std::string& key, std::string_view picture, Tone tone) {
    Localize(Ribbon(card, At(Anchor::Top, {0, -4}, {CardSize.x + 100, 160}), "", tone), key + "_title");
    // Rays come before the picture so that they lie behind it. The picture spans -29 to 201 in
    // height and the text -261 to -51, which leaves 22 between them.
    Rays(card, At({0, 86}, 340), UiColor::Gold, 20);
    Picture(card, At({0, 86}, 230), picture);
    LocalLabel(card, At({0, -156}, {780, 210}), key, 52);
    return card.Self();
}

Node& AddCard(AnyNode parent, const std::string& key, std::string_view picture, Tone tone) {
    return Inscribe(Panel(parent, At({0, 80}, CardSize)), key, picture, tone);
}

Node& AddFinger(AnyNode layer) {
    // Measured from RoomButtonPlace, so the finger follows when the room button is moved.
    Node& finger = Group(layer, "Finger", At(Anchor::BottomLeft, RoomButtonPlace().offset + Vec2(70, 50), 0));
    finger.SetLocalEuler({0, 0, 100});
    Node& hand = PointingHand(finger).Self();
    // The clip moves the hand, a child, so the finger's own position and turn are left alone and
    // the movement follows the turned axes.
    ClipPlayer::AddTo(hand, AnimationClip("Point", 0.8f).Move("", {{0, {}}, {0.4, {14, -44, 0}}, {0.8, {}}}).Loop());
    return finger;
}

}  // namespace

void AddStartTutorials(ScreenStartGame& screen) {
    screen._toturialBackground = Shade(screen);
    screen._extraToturialBackground = Shade(screen);
    screen._targetBackgroundColor = screen._targetExtraBackgroundColor = UiColor::Night.WithAlpha(0.76f);
    screen._toturialShowCurve = Ease::InOutSine;
    screen._toturialShowDuration = 0.5f;
    Node& layer = Group(screen, "Focus");
    screen._targetFocusTransform = layer;

    screen._toturialInfoGroup = AddInfoGroup(layer, "RoomInfo");
    AddCard(screen._toturialInfoGroup, "start_tutorial_room", "restaurant", Tone::Red);

    screen._extraToturialInfoGroup = AddInfoGroup(layer, "ExtraInfo");
    UiImage& cloud = Bubble(screen._extraToturialInfoGroup, At(Footer(0, -220), CardSize), 0.12f);
    screen._cloudInfo = Inscribe(cloud, "start_tutorial_extra", "coins", Tone::Teal);

    screen._starsInfoGroup = AddInfoGroup(layer, "StarsInfo");
    AddCard(screen._starsInfoGroup, "start_tutorial_stars", "crown", Tone::Purple);

    screen._starsExitInfoGroup = AddInfoGroup(layer, "StarsOutcome");
    // Both outcome cards lie at the same place in one group. The screen gets each of them
    // separately, so that one can be shown without the other.
    screen._starsPlayResult = AddCard(screen._starsExitInfoGroup, "start_tutorial_stays", "star", Tone::Green);
    screen._starsExitResult = AddCard(screen._starsExitInfoGroup, "start_tutorial_leaves", "star_empty", Tone::Blue);
    screen._finger = AddFinger(layer);
}
