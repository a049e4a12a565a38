/*
 * Flips a saved setting on each click, with IsOn and Switch supplied by the concrete button.
 * Switch changes only the record in memory, so OnClick saves afterwards.
 */
#include "game/core/settings/SwitchButton.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/PlayerData.h"
#include "game/core/settings/Settings.h"

namespace {

constexpr float MarkerFadeSeconds = 0.25f;

// A reference to the live record: writes show at once, but are stored only by settings.Save().
PlayerData::Settings& Saved() {
    return PlayerData::Instance().settings.Value();
}

}  // namespace

void SwitchButton::OnStart() {
    Self().Require<UiButton>().onClick.Subscribe(this, [this] { OnClick(); });
    offMarker->Self().SetActive(!IsOn());
    // Transparent because the column starts closed; SettingsEnabled fades it in.
    offMarker->SetAlpha(0);
}

void SwitchButton::OnClick() {
    Switch(!IsOn());
    offMarker->Self().SetActive(!IsOn());
    PlayerData::Instance().settings.Save();
    PunchSettingButton(Self());
}

void SwitchButton::SettingsEnabled(bool isSettingsOpened) {
    // The argument is the state being left, so false means opening and fades the marker to 1.
    Tween::Fade(*offMarker, isSettingsOpened ? 0 : 1, MarkerFadeSeconds);
}

bool SoundButton::IsOn() const {
    return Saved().isSoundEnable;
}

void SoundButton::Switch(bool on) {
    Saved().isSoundEnable = Saved().isMusicEnable = on;
    AudioManager::Instance().OnSoundStateChanged(on);
    AudioManager::Instance().OnMusicStateChanged(on);
}

bool VibrationButton::IsOn() const {
    return Saved().isVibrationEnable;
}

void VibrationButton::Switch(bool on) {
    Saved().isVibrationEnable = on;
}
