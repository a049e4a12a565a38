/*
 * Adds the core's share of the main scene: sound, day maps, the tutorial tip, the no-internet
 * popup and a launch timer. The builders here create the nodes and store them in the fields of the
 * game's own components, which do the work later. A field left out here would leave its component
 * without that node.
 */
#include "content/core/CoreContent.h"

#include "content/core/MainScene.h"
#include "content/core/backdrops/Backdrops.h"
#include "content/core/sounds/AudioRig.h"
#include "content/core/ui/Controls.h"
#include "content/core/ui/DayMap.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/boot/LaunchTimer.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/controls/WidgetTutorial.h"

namespace {

// The tip's field and label are children of one content node, so they move together. The hand is
// added last and lies over both.
void BuildTip(WidgetTutorial& tip) {
    tip.canvasGroup = tip.Self().Add<CanvasGroup>();
    // Lets touches through to whatever the tip is pointing at.
    tip.canvasGroup->blocksRaycasts = false;
    tip.fieldColor = Tone::Blue.lip.WithAlpha(0.85f);
    tip.imagePosition = {0, -230};
    Node& window = Ui::Group(tip, "Window", Ui::Sized(820, 180));
    Node& content = Ui::Group(window, "Content");
    tip.tutorialParent = content;
    // Takes its colour from the tip's own field, so that must be set before this line.
    tip.tutorialField = Ui::Patch(content, Ui::Fill(), tip.fieldColor, 64);
    tip.tipLabel = Ui::Localize(Ui::Title(content, Ui::Fill({40, 12}), ""), "");
    tip.tutorialImage = Ui::Picture(content, Ui::Sized(200), "hand");
}

// Builds two layouts in one popup, a card with a button and a plain strip, and hands both to the
// component. The card's texts are fixed here; only the strip's label is passed on as the one whose
// message can be changed.
void BuildOfflinePopup(PopupMessage& popup) {
    // Switched off before anything is added, so the popup is not part of the picture when the
    // scene starts.
    popup.Self().SetActive(false);
    popup.group = popup.Self().Add<CanvasGroup>();
    // Comes before both panels, so that it darkens the scene behind them and not the panels.
    Ui::Shade(popup);

    Node& card = Ui::Panel(popup, Ui::Sized(860, 900)).Self();
    popup.panelNoConnect = card;
    Ui::Localize(Ui::Ribbon(card, Ui::At(Anchor::Top, {}, {780, 170}), ""), "no_internet_title");
    Ui::Picture(card, Ui::At({0, 180}, 260), "core/offline");
    Ui::LocalLabel(card, Ui::At({0, -70}, {740, 190}), "no_internet_connection_message", 52);
    popup.buttonOk =
        Ui::GameButton<UiButton>(card, "Ok", Ui::At(Anchor::Bottom, {0, 150}, {480, 170}), Tone::Green, "button_ok");

    Node& strip = Ui::Panel(popup, Ui::Sized(940, 280)).Self();
    popup.panelNoConnectOld = strip;
    Ui::Picture(strip, Ui::At(Anchor::Left, {140, 6}, 170), "core/offline");
    popup.localization = Ui::LocalLabel(strip, Ui::Fill({260, 30, 40, 20}), "no_internet_connection_message");
}

/// Switch the label on to see how long the launch took.
void AddLaunchTimer(MainScene& scene) {
    UiText& label = Ui::Title(scene.Layer(UiLayer::System), Ui::At(Anchor::Bottom, {0, 40}, {700, 60}), "", 40);
    label.Self().SetActive(false);
    // The timer gets the label even while it is off; its own node is a separate one and stays
    // active.
    scene.AddManager<LaunchTimer>("LaunchTimer").label = label;
}

}  // namespace

void RegisterCoreContent() {
    RegisterBackdrops();
    RegisterDayMapTemplates();
}

void AddCoreToScene(MainScene& scene) {
    AddAudioAndHaptics(scene.Root());
    AddDayMaps(scene);
    // Neither this tip nor the popup names a screen type, so no screen composition includes them.
    BuildTip(scene.AddElement<WidgetTutorial>(UiLayer::Tutorial, "WidgetTutorial"));
    BuildOfflinePopup(scene.AddElement<PopupMessage>(UiLayer::System, "PopupMessage"));
    // Comes after the popup in the same layer, so a label that is switched on lies over it.
    AddLaunchTimer(scene);
}
