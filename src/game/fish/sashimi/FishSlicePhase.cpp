/*
 * Runs the slicing of a course, from its creation to the handover of the cut strips. `Prepare`
 * must set `Level` before the first update, which reads its finish line. `Launch` starts the
 * player and, for a newcomer, the knife tip. Updates refresh the bar until the player has passed
 * the line, and `OnComplete` then stashes the strips and moves on.
 */
#include "game/fish/sashimi/FishSlicePhase.h"

#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/fish/FishHudScreen.h"
#include "game/fish/KnifeTip.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/SliceGraber.h"
#include "game/fish/sashimi/SlicePlayer.h"
#include "game/rolling/track/FinishLine.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

ScreenSashimiGameplay& Hud() {
    return *UIScreens::Instance().GetElement<ScreenSashimiGameplay>();
}

}  // namespace

SlicePlayer& FishSlicePhase::SlicePlayer() const {
    return *player;
}

int FishSlicePhase::GetResult() {
    if (Level->Slices.empty()) return 0;
    int sum = 0;
    for (const Ref<Slice>& slice : Level->Slices) sum += slice->GetResult();
    // Integer division drops the fraction before the penalty is taken off: scores of 90, 70 and 60
    // with a penalty of 10 give 220 / 3 = 73, then 63. The early return above keeps the divisor
    // from being zero.
    return std::max(sum / int(Level->Slices.size()) - _badObstaclesInfluence, 0);
}

void FishSlicePhase::Prepare(const Node& levelPrefab) {
    Level = Instantiate(levelPrefab, this).Require<FishSliceLevel>();
    Level->Prepare();
    OrderMediator::Add(*this);
    Hud().Show(true);
}

void FishSlicePhase::SetKnife(const Node* knifePrefab) {
    player->SetKnife(knifePrefab);
}

void FishSlicePhase::Launch() {
    player->Launch(*this);
    auto& tutorials = PlayerData::Instance().tutorials;
    if (!tutorials.Value().isShowedFishSlice) {
        ShowKnifeTip(tutorialSprite);
        // Saved as soon as the tip is shown, so it does not come again even if the level is left
        // early.
        tutorials.Value().isShowedFishSlice = true;
        tutorials.Save();
    }
    After(FishHudScreen::DelaySeconds, [this] { _phaseProgressBar = Hud().ShowBarAndKeys(_phaseProgressBarPrefab); });
}

void FishSlicePhase::OnUpdate() {
    if (isFinish) return;
    if (_phaseProgressBar) _phaseProgressBar->UpdatePgrogressBar(GetResult() / 100.f);
    // The course runs towards -z, so it ends when the player's z falls below that of the line.
    if (Level->FinishLine->Self().Position().z > player->Self().Position().z) OnComplete();
}

void FishSlicePhase::OnComplete() {
    // Stops further updates, so the strips are handed over only once.
    isFinish = true;
    player->Stop();
    // Strips of an earlier run are dropped first. The list must be full before `ToNextPhase`, so
    // that the next phase finds it ready.
    GameStash::Slices.clear();
    for (const Ref<SliceGraber>& graber : player->SliceGrabers) GameStash::Slices.push_back(graber->SlicePhysic());
    if (_phaseProgressBar) _phaseProgressBar->Hide();
    GameCycle::Instance().ToNextPhase();
    Hud().DeactivateDisplayKey();
}
