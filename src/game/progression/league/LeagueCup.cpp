/*
 * Moves a cup between its large, named and glinting state and its plain one, at once or animated.
 * Both ways first stop what is running, since the glint loops without end and an old tween would
 * compete for the same scale.
 */
#include "game/progression/league/LeagueCup.h"

#include "engine/ui/RectTransform.h"

namespace {

constexpr float ActiveScale = 1.4f;
constexpr float FlareReach = 90;

}  // namespace

void LeagueCup::SetActiveState(bool immediately) {
    StopAnimations();
    leagueNameText->SetLocalScale(immediately ? 1 : 0);
    if (immediately) {
        cup->SetLocalScale(ActiveScale);
    } else {
        StartTask(Growing());
    }
    StartTask(Glinting());
}

void LeagueCup::SetDefaultState(bool immediately) {
    StopAnimations();
    flare->Self().SetActive(false);
    leagueNameText->SetLocalScale(0);
    if (immediately) {
        cup->SetLocalScale(1);
    } else {
        Tween::Scale(cup, 1, 0.2f);
    }
}

void LeagueCup::StopAnimations() {
    StopTasks();
    Tween::KillAll(cup);
    Tween::KillAll(leagueNameText);
}

Task LeagueCup::Growing() {
    co_await Tween::Scale(cup, 1.5f, 0.5f);
    // The cup overshoots to 1.5 and then settles at 1.4 while the name grows in.
    Tween::Scale(cup, ActiveScale, 0.3f);
    Tween::Scale(leagueNameText, 1, 0.3f);
}

Task LeagueCup::Glinting() {
    flare->Self().SetActive(true);
    while (true) {
        flare->SetAnchoredPosition({-FlareReach, flare->AnchoredPosition().y});
        co_await flare->TweenAnchoredX(FlareReach, 0.5f).Ease(Ease::Linear);
        co_await WaitReal(2);
    }
}
