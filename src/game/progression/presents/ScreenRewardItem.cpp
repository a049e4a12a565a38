/*
 * Offers the level's reward item for a watched advert. `Show` picks the item and starts `Showing`,
 * which films the model on a stage and then puts up the offer. The answer comes back through
 * `OnLoadReward`, which either dismisses the screen or brings in the take button. A refusal, a
 * taken item and a level without one all end in `Finish`, which moves the screen sequence on.
 */
#include "game/progression/presents/ScreenRewardItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/ItemAnalytics.h"
#include "game/progression/presents/ChestRender.h"
#include "game/screens/ads/MoxKitApp.h"

namespace {

constexpr Vec3 PlaceOnStage{0, 0, 10};

}  // namespace

void ScreenRewardItem::OnStart() {
    PresentScreen::OnStart();
    dismissButton->AddClickAction([this] { DismissPresent(); });
}

void ScreenRewardItem::Show(bool) {
    item = Runtime::Instance().CurrentLevelData()->RewardItem();
    // Nothing is prepared yet, but the sequence still has to move on, and `Finish` does that.
    if (!item) return Finish();
    Prepare();
    StartTask(Showing());
}

Task ScreenRewardItem::Showing() {
    adsMediator->Disable();
    // Off until the model is in place, so that a dismissal cannot clear the stage while it is
    // being set.
    dismissButton->Disable();
    Tween::Fade(*background, 1, 0.5f);
    Tween::Fade(*lightImage, 1, PopSeconds);
    Tween::Scale(topText, 1, PopSeconds);
    co_await Wait(0.025f);
    Sounds::Play(&Sounds::surpriseAppear);
    StartFilming();
    PresentInstantiate();
    dismissButton->Active();
    Sounds::Play(&Sounds::surpriseOpen);
    WakeModel();
    co_await Wait(1);
    GrowModel(2);
    adsMediator->ShowOffer(MoxKitApp::AD_REWARDED_REWARD_ITEM);
    adsMediator->SetAction([this](AdsMediator::ResultMediator result) { OnLoadReward(result); });
}

void ScreenRewardItem::StartFilming() {
    ChestRender& stage = ChestRender::Instance();
    const Vec2 size = RectTransform::Of(this).Size();
    stage.EnableChest();
    // The picture takes this screen's size with fractions cut off: 1080.5 by 1920 becomes 1080 by
    // 1920.
    stage.Photos(int(size.x), int(size.y));
    rawImage->SetTexture(stage.PhotoTexture());
    Tween::Fade(*rawImage, 1, 0.1f);
}

void ScreenRewardItem::PresentInstantiate() {
    ChestRender& stage = ChestRender::Instance();
    presentObj = stage.Instatiable(ModelOf(*item), false);
    // Hangs the model directly on the stage with its local values kept, and then puts it 10 units
    // along the stage's z axis.
    presentObj->SetParent(stage, Keep::Local);
    presentObj->SetLocalPosition(PlaceOnStage);
}

void ScreenRewardItem::OnLoadReward(AdsMediator::ResultMediator result) {
    if (result == AdsMediator::ResultMediator::NoThanks) DismissPresent();
    if (result == AdsMediator::ResultMediator::AdsDone) OnRewardWatchedHandler();
}

void ScreenRewardItem::OnRewardWatchedHandler() {
    rewardButton->Disable();
    dismissButton->Disable();
    CanGetPresent();
}

void ScreenRewardItem::DismissPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    Finish();
}

Task ScreenRewardItem::Taking() {
    Tween::Fade(*rawImage, 0, 0.5f);
    co_await DismissTitle();
    ItemAnalytics::TrackGain(*item, MoxKit::ItemSource::Free, "screen_reward_item");
    Database::Instance().Grant(item);
    if (item->canSelect) Database::Instance().SelectItemByType(item);
    Finish();
}

void ScreenRewardItem::Finish() {
    Destroy(presentObj);
    ChestRender::Instance().DisableChest();
    rawImage->sprite = nullptr;
    // The fade begun in `Taking` lasts 0.5 seconds but the title is gone after 0.3, so it may
    // still be running here. It is killed first, or it would overwrite the alpha set below.
    Tween::KillAll(rawImage);
    rawImage->SetAlpha(0);
    UIScreens::Instance().NextSquension(UIScreens::Instance().CurrentScreen());
    Hide(false);
}
