/*
 * Plays the handing over of an item as one task: backdrop, stage, model and, last, its growth. The
 * take button comes in before the model grows, and `Taking` and `DismissPresent` both end in
 * `Finish`.
 */
#include "game/progression/presents/ScreenGiveItem.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/progression/presents/PresentShower.h"

void ScreenGiveItem::Show(bool) {
    Prepare();
    StartTask(Showing());
}

Task ScreenGiveItem::Showing() {
    Tween::Fade(*background, 1, 0.5f);
    Tween::Fade(*lightImage, 1, PopSeconds);
    Tween::Scale(topText, 1, PopSeconds);
    co_await Wait(0.025f);
    Sounds::Play(&Sounds::surpriseAppear);
    PresentShower::Instance().EnableChest();
    PresentInstantiate();
    CanGetPresent();
    Sounds::Play(&Sounds::surpriseOpen);
    WakeModel();
    co_await Wait(0.2f);
    GrowModel(2);
}

void ScreenGiveItem::PresentInstantiate() {
    // No gift box is asked for, and a model given through `SetItem` goes before the item's own.
    presentObj = PresentShower::Instance().Instatiable(presentItemPrefab ? *presentItemPrefab : ModelOf(*item), false);
}

Task ScreenGiveItem::Taking() {
    co_await DismissTitle();
    Finish();
}

void ScreenGiveItem::DismissPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    Finish();
}

void ScreenGiveItem::Finish() {
    // The callback runs while the screen and the stage are still up.
    if (OnFinishedScreen) OnFinishedScreen();
    Hide(false);
    PresentShower::Instance().DisableChest();
}
