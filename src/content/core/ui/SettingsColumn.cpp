/*
 * Builds the settings gear and the buttons that hang below it. `AddSettingsColumn` makes the root
 * and two switches through `AddSettingsButton`, which callers can use to append more.
 */
#include "content/core/ui/SettingsColumn.h"

#include "content/kit/ui/Ui.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/settings/Settings.h"
#include "game/core/settings/SwitchButton.h"

namespace {

constexpr float ButtonSide = 124;
// Leaves a gap of 12 between buttons 124 high.
constexpr float Pitch = 136;

template <class Switch>
void AddSwitch(Settings& settings, std::string name, std::string_view icon) {
    UiButton& button = AddSettingsButton(settings, std::move(name), icon);
    button.Self().Add<Switch>().offMarker = Ui::Picture(button, Ui::At({0, 6}, ButtonSide), "core/off");
}

}  // namespace

Settings& AddSettingsColumn(Node& parent) {
    auto& settings =
        Ui::Group(parent, "Settings", Ui::At(Anchor::TopLeft, {}, 192).Pivot(Anchor::TopLeft)).Add<Settings>();
    settings.timeAnimate = 0.06f;
    settings.settingsButton = Ui::IconButton(settings, "SettingsButton", Ui::Sized(ButtonSide), Tone::Blue, "gear");
    AddSwitch<SoundButton>(settings, "Sound", "sound");
    AddSwitch<VibrationButton>(settings, "Vibration", "vibration");
    return settings;
}

UiButton& AddSettingsButton(Settings& settings, std::string name, std::string_view icon) {
    // The place comes from the number of buttons already listed: the first drops 136, the second
    // 272. It has to be read before the new button is pushed.
    const float drop = Pitch * float(settings.buttons.size() + 1);
    Node& slot = Ui::Group(settings, "Slot", Ui::At({0, -drop}, ButtonSide));
    // Each button slides out from behind the one above it.
    slot.SetSiblingIndex(0);
    UiButton& button = Ui::IconButton(slot, std::move(name), Ui::Sized(ButtonSide), Tone::Teal, icon);
    button.Self().Add<CanvasGroup>();
    settings.buttons.push_back(button);
    return button;
}
