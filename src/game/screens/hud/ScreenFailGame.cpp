/*
 * Plays the entrance of the fail screen: Show fills in the level number and starts Showing, which
 * hides the parts and then brings them in by stages, the restart button last. Restarting reloads
 * the scene and leaves the level number as it is.
 */
#include "game/screens/hud/ScreenFailGame.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/save/PlayerData.h"
#include "game/screens/Motion.h"

namespace {

constexpr float ButtonHiddenY = -400, ButtonShownY = 310;

}  // namespace

void ScreenFailGame::OnCreate() {
    restartButton->onClick.Subscribe(this, [this] { OnRestart(); });
}

void ScreenFailGame::Show(bool) {
    Self().SetActive(true);
    levelNumberText->SetText(fmt::format("Level {}", PlayerData::Instance().level.Value()));
    StartTask(Showing());
}

Task ScreenFailGame::Showing() {
    // Everything is put back to its starting pose, since an earlier showing leaves the parts at
    // full size.
    background->SetAlpha(0);
    for (const Ref<Node>& part : {levelNumberLent, arrowRestartImage, cryLiquid}) part->SetLocalScale(0);
    restartButton->Self().SetLocalScale(0);
    RectTransform::Of(restartButton).SetAnchoredPosition({0, ButtonHiddenY});
    co_await Tween::Fade(*background, 1, 0.3f);
    co_await Tween::Scale(levelNumberLent, 1, 0.3f);

    cryLiquid->SetActive(true);
    // Only the arrow is waited for; the liquid grows alongside it and ends 0.1 seconds later.
    Tween::Scale(cryLiquid, 1, 0.3f);
    co_await Tween::Scale(arrowRestartImage, 1, 0.2f).Ease(Ease::InFlash);
    co_await Motion::Nudge(arrowRestartImage);

    RectTransform::Of(restartButton).TweenAnchoredY(ButtonShownY, 0.2f);
    Tween::Scale(restartButton, 1, 0.2f);
}

void ScreenFailGame::Hide(bool) {
    cryLiquid->SetActive(false);
    Self().SetActive(false);
}

void ScreenFailGame::OnRestart() {
    Scenes::Reload();
}
