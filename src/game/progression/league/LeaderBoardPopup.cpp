/*
 * Opens a popup for the league that holds the player's temporary level, lists its rewards and
 * plays a chain of timed animations. Presents go into the player's data as soon as Show lists
 * them, while CollectReward waits until the ok icon has filled, or until the popup is disabled,
 * which completes that tween. Back hides the popup, and the flag set by AddRewards decides where
 * it leads.
 */
#include "game/progression/league/LeaderBoardPopup.h"

#include "engine/ui/UiImage.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/presents/LeagueCompletePresent.h"
#include "game/progression/wallet/WidgetWallet.h"

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float FlareReach = 250;

}  // namespace

void LeaderBoardPopup::OnCreate() {
    okButton->AddClickAction([this] { Back(); });
}

void LeaderBoardPopup::Show() {
    Self().SetLocalScale(0).SetActive(true);
    UIScreens::Instance().GetElement<WidgetWallet>()->Show(false);
    for (const auto& element : popupElements) element->Self().SetLocalScale(0);
    LeaderBoardSystem& system = LeaderBoardSystem::Instance();
    // The temporary level still lies in the league being celebrated, even if the real level has
    // moved on. Show must therefore run before CompleteShownLeague, which lifts it to that
    // league's top.
    AddRewards(system.GetLeagueByLevel(system.GetPlayer().temporaryLevel).rewards);

    Tween::Scale(this, 1, GrowSeconds).OnComplete(this, [this] { PopElementsIn(); });
    Tween::Scale(okCircle->Self().SetLocalScale(0), 1, GrowSeconds).Delay(0.5f);
    okIcon->SetFillAmount(0);
    // The fill starts after 1 second and takes 0.6, so the rewards are collected 1.6 seconds after
    // Show.
    collection = okIcon->TweenFill(1, 0.6f).Delay(1).OnComplete(this, [this] { CollectRewards(); });
    StartTask(Glinting());
}

void LeaderBoardPopup::PopElementsIn() {
    for (size_t i = 0; i < popupElements.size(); ++i) Tween::Scale(popupElements[i], 1, 0.2f).Delay(float(i) / 10);
}

void LeaderBoardPopup::CollectRewards() {
    for (const auto& element : rewardElements) element->CollectReward();
}

Task LeaderBoardPopup::Glinting() {
    // The first sweep starts at -90, the later ones at -250. The tweens are not awaited one by
    // one, so the flares move together.
    for (float startX = -90;; startX = -FlareReach) {
        for (const auto& flare : flares) {
            flare->Self().SetActive(true);
            flare->SetAnchoredPosition({startX, flare->AnchoredPosition().y});
            flare->TweenAnchoredX(FlareReach, 0.5f).Ease(Ease::Linear);
        }
        co_await WaitReal(2);
    }
}

void LeaderBoardPopup::AddRewards(const std::vector<RewardElement::Reward>& rewards) {
    DeleteRewards();
    rewardElements =
        RewardElement::CreateRow(rewards, rewardElementPrefab, rewardsSeparatorPrefab, *rewardsElementsParent);
    hasPresent = false;
    for (const auto& reward : rewards) {
        if (reward.rewardType != LeaderBoardSystem::League::RewardType::Present || !reward.present) continue;
        hasPresent = true;
        Chest::Instance().SetPresent(reward.present);
        Chest::Instance().JustAddPresentToPlayerData(reward.present);
    }
}

void LeaderBoardPopup::DeleteRewards() {
    DestroyChildren(rewardsElementsParent);
}

void LeaderBoardPopup::ShowLeagueComplete(int index) {
    // Index 1 gives position 0. With five cups and four announcements, index 5 gives position 4:
    // the last cup shows and the parent of the announcements is hidden.
    const int league = index - 1;
    for (int i = 0; i < int(leaguesOpen.size()); ++i) leaguesOpen[i]->SetActive(i == league);
    leaguesOpen.front()->Parent()->SetActive(league < int(leaguesOpen.size()));
    const int cup = std::clamp(league, 0, int(cups.size()) - 1);
    for (int i = 0; i < int(cups.size()); ++i) cups[i]->SetActive(i == cup);
}

void LeaderBoardPopup::Hide() {
    Tween::Scale(this, 0, GrowSeconds).OnComplete(this, [this] { Self().SetActive(false); });
    UIScreens::Instance().GetElement<WidgetWallet>()->Hide(false);
}

void LeaderBoardPopup::Back() {
    Hide();
    if (hasPresent) {
        leagueCompletePresent->Show(false);
    } else {
        LeagueCompletePresent::ReturnToTable();
    }
}
