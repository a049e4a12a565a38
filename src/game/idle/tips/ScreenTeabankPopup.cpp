/*
 * Shows the tea bank's money in a popup with a turning jar and pays it out, multiplied, on a tap.
 * Show creates the jar and Close destroys it, so each showing gets a new one. Collecting empties
 * the jar, waits for the payout and then lets the screen sequence move on.
 */
#include "game/idle/tips/ScreenTeabankPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/tips/TeaBank.h"

namespace {

// Used for both the label and the payout, which must agree: 40 in the bank shows 120.
constexpr int Boost = 3;
constexpr float RaysTurnSeconds = 50, JarTurnSeconds = 15, PayOutSeconds = 2.8f;

void Spin(Node& node, Vec3 turn, float seconds) {
    // Each loop adds a full turn at even speed, so there is no visible seam.
    Tween::LocalRotate(node, turn, seconds, RotateMode::LocalAdd).Ease(Ease::Linear).Loops(Tween::Forever);
}

}  // namespace

void ScreenTeabankPopup::OnCreate() {
    collectButton->AddClickAction([this] { OnCollect(); });
}

void ScreenTeabankPopup::Show(bool immediately) {
    CanvasGroup& group = Self().Require<CanvasGroup>();
    // A delayed fade left by Hide would otherwise make the reopened popup transparent.
    Tween::KillAll(group);
    Self().SetActive(true);
    group.SetAlpha(immediately ? 1 : 0);
    if (!immediately) {
        Sounds::Play(&Sounds::teabankShow);
        Tween::Fade(group, 1, 0.4f);
    }
    dayText->SetContext(Runtime::Instance().LevelCircle());
    moneyCountText->SetText(std::to_string(Boost * PlayerData::Instance().teaBankMoney));
    Spin(*light, {0, 0, 360}, RaysTurnSeconds);
    ShowJar();
    collectButton->Active();
}

void ScreenTeabankPopup::ShowJar() {
    bankInstance = Instantiate(bank, bankSpawnPos);
    bankInstance->screenMoneyPos = moneySpawnPos->Position();
    Node& body = bankInstance->Self().Child(0).SetLocalScale(0);
    Tween::Scale(body, 1, 0.5f).Delay(0.4f);
    Spin(body, {0, 360, 0}, JarTurnSeconds);
}

void ScreenTeabankPopup::Hide(bool immediately) {
    if (immediately || !bankInstance) return Close();
    Tween::Fade(Self().Require<CanvasGroup>(), 0, 0.3f).Delay(0.3f);
    Tween::Scale(bankInstance->Self().Child(0), 0, 0.3f).OnComplete(this, [this] { Close(); });
}

void ScreenTeabankPopup::Close() {
    // The light outlives the jar and its spin never ends by itself, so without this each Show
    // would add another.
    Tween::KillAll(light);
    // Leaves bankInstance empty, which sends a later Hide straight to Close.
    Destroy(std::exchange(bankInstance, {}));
    Self().SetActive(false);
}

void ScreenTeabankPopup::OnCollect() {
    StartTask(Collect());
}

Task ScreenTeabankPopup::Collect() {
    bankInstance->ClearBank(Boost);
    co_await WaitReal(PayOutSeconds);
    UIScreens::Instance().NextSquension(TypeScreen::TEABANK_SCREEN);
}
