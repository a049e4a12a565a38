/*
 * Opens and closes the column one button at a time. A click locks the column and moves the button
 * at index; each finished move calls OnElementMoved, which starts the next one or unlocks and
 * flips isSettingsOpened. The index stays at the last button moved, so closing begins where
 * opening ended.
 */
#include "game/core/settings/Settings.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/PlayerData.h"
#include "game/core/settings/IButtonSettingElement.h"

void PunchSettingButton(Node& button) {
    Tween::PunchScale(button, Vec3::All(0.2f), 0.2f, 10, 1);
}

void Settings::OnStart() {
    settingsButton->onClick.Subscribe(this, [this] { ToushSettings(); });
    SetSettingsButtons();
}

void Settings::SetSettingsButtons() {
    for (const Ref<UiButton>& button : buttons) {
        button->Self().SetActive(false);
        button->Self().Require<CanvasGroup>().SetAlpha(0);
        Tween::LocalMoveY(button, button->Box().Size().y, timeAnimate);
    }
    const bool isSoundOn = PlayerData::Instance().settings.Value().isSoundEnable;
    AudioManager::Instance().OnSoundStateChanged(isSoundOn);
    AudioManager::Instance().OnMusicStateChanged(isSoundOn);
}

void Settings::ToushSettings() {
    // Sets the lock and tests its old value in one step, so a click during the movement is
    // dropped.
    if (std::exchange(isInSettingsAnimation, true)) return;
    PunchSettingButton(settingsButton->Self());
    MoveEllement(index);
}

void Settings::MoveEllement(int indexMove) {
    UiButton& button = *buttons.at(indexMove);
    const bool opens = !isSettingsOpened;
    if (opens) button.Self().SetActive(true);
    auto& group = button.Self().Require<CanvasGroup>();
    // A closed button stays active and merely transparent, so it must stop catching touches.
    group.blocksRaycasts = opens;
    Tween::Fade(group, opens ? 1 : 0, timeAnimate);
    button.Self().Require<IButtonSettingElement>().SettingsEnabled(isSettingsOpened);
    Tween::LocalMoveY(button, opens ? 0 : button.Box().Size().y, timeAnimate).OnComplete(this, [this] {
        OnElementMoved();
    });
}

void Settings::OnElementMoved() {
    // With three buttons, opening runs 0, 1, 2 and stops at 3; closing runs 2, 1, 0 and stops at
    // -1.
    const int next = isSettingsOpened ? index - 1 : index + 1;
    if (next >= 0 && next < std::ssize(buttons)) {
        index = next;
        MoveEllement(index);
        return;
    }
    isInSettingsAnimation = false;
    isSettingsOpened = !isSettingsOpened;
}
