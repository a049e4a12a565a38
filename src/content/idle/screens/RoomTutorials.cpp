/*
 * Builds the hints that teach the room: arrows at the income panel, progress bar and crystal
 * counter, and tapping hands for upgrade buttons, each with a text card. WidgetIdleFocus and
 * WidgetCrystalsTutor receive the separate hints as fields, so that they can be shown step by
 * step.
 */
#include "content/core/MainScene.h"
#include "content/idle/screens/Hints.h"
#include "content/idle/screens/IdleScreens.h"
#include "game/idle/tutorials/WidgetCrystalsTutor.h"
#include "game/idle/tutorials/WidgetIdleFocus.h"

using namespace Ui;

namespace {

/// From an upgrade button's tip to a spot that lies on the closed pin and on the open card's buy button alike.
constexpr Vec2 ButtonSpot{34, 66};
// Points where the arrows' tips go. They repeat the layout by hand: 250 is also the x that
// AddIncomePanel gives its panel, so a moved panel needs its target moved too.
constexpr Vec2 IncomePanel{250, 190}, ProgressBar{540, 320}, CrystalCounter{900, 270};
constexpr float CardPlace = 560;
/// The hand comes from the side, so that it does not hide the table.
constexpr float HandLean = 55;

// The key serves as the node's name and then as the card's text, so it may be moved from only in
// the last use.
Node& AddPointingHint(AnyNode parent, Vec2 target, std::string key) {
    Node& hint = Group(parent, key);
    Hints::ArrowUpAt(hint, target);
    Hints::Card(hint, CardPlace + 30, std::move(key));
    return hint;
}

void AddFocusWidget(MainScene& scene) {
    auto& widget = scene.AddElement<WidgetIdleFocus>(UiLayer::Tutorial, "WidgetIdleFocus");
    widget._infoPanel = AddPointingHint(widget, IncomePanel, "room_hint_money").Add<CanvasGroup>();
    widget._progressBarInfo = AddPointingHint(widget, ProgressBar, "room_hint_bar");
    widget._finishInfoPanel = AddPointingHint(widget, IncomePanel, "room_hint_finish");

    widget._tapInfoPanel = Group(widget, "TapHint");
    Hints::Card(widget._tapInfoPanel, CardPlace, "room_hint_table");
    // ButtonSpot is an offset from a button's tip, unlike the arrows' targets, which are given for
    // the screen.
    widget._finger = Hints::TappingHand(widget._tapInfoPanel, ButtonSpot, HandLean);

    widget._tapInfoPanelExtra = Group(widget, "ExtraTapHint");
    widget._infoCloud1 = Hints::Card(widget._tapInfoPanelExtra, CardPlace, "room_hint_extra");
    widget._fingerExtra = Hints::TappingHand(widget._tapInfoPanelExtra, ButtonSpot, HandLean);
    widget._extraTutorialEnd = Group(widget, "ExtraEnd");
    widget._infoCloud2 = Hints::Card(widget._extraTutorialEnd, CardPlace, "room_hint_extra_done");
    // Lies exactly where _infoCloud2 does, so the two cards would overlap if shown together.
    widget._infoCloud3 = Hints::Card(widget._extraTutorialEnd, CardPlace, "room_hint_extra_more");
}

void AddCrystalsWidget(MainScene& scene) {
    auto& widget = scene.AddElement<WidgetCrystalsTutor>(UiLayer::Tutorial, "WidgetCrystalsTutor");
    // Made first, so that the hints added after it are drawn over the shade.
    widget.shade = Shade(widget);
    widget.counterTutor = AddPointingHint(widget, CrystalCounter, "crystals_hint_counter").Add<CanvasGroup>();

    Node& fingerHint = Group(widget, "FingerHint");
    // Above the button, which the tutorial lifts over the shade.
    fingerHint.Add<Canvas>().sortingOrder = 2;
    widget.fingerTutor = fingerHint.Add<CanvasGroup>();
    Hints::Card(fingerHint, CardPlace - 80, "crystals_hint_buy");
    widget.fingerRT = Hints::TappingHand(fingerHint, ButtonSpot);
}

}  // namespace

void AddRoomTutorials(MainScene& scene) {
    AddFocusWidget(scene);
    AddCrystalsWidget(scene);
}
