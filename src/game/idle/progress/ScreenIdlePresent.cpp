/*
 * Plays the chest's present in two stages. `Show` starts a task that fades in the screen, brings
 * up the chest and makes the model. Then a tap, or the screen itself when the box is ignored,
 * starts the second, which opens the box and grows the model. `Taking` closes the screen and
 * leaves the chest. The present is read from `Chest` each time, so one must be there before
 * `Show`.
 */
#include "game/idle/progress/ScreenIdlePresent.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/progression/ItemAnalytics.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/presents/PresentAnimation.h"
#include "game/progression/presents/PresentShower.h"

void ScreenIdlePresent::OnStart() {
    PresentScreen::OnStart();
    openPresentButton->AddClickAction([this] { GetPresent(); });
}

const Inventory::Item& ScreenIdlePresent::ShownItem() const {
    return *Chest::Instance().Present();
}

void ScreenIdlePresent::Show(bool, bool ignoreBox) {
    _ignorePresentBox = ignoreBox;
    Prepare();
    StartTask(Showing());
}

Task ScreenIdlePresent::Showing() {
    // Stays off until the chest and the model are there, because `Opening` works on both.
    openPresentButton->Disable();
    Tween::Fade(*background, 1, 0.5f);
    co_await Wait(0.2f);
    co_await Tween::Fade(*lightImage, 1, PopSeconds);
    co_await Tween::Scale(topText, 1, PopSeconds);
    Sounds::Play(&Sounds::surpriseAppear);
    PresentShower::Instance().EnableChest();
    co_await Wait(0.1f);
    MechanicPresent();
    _ignorePresentBox ? GetPresent() : openPresentButton->Active();
}

void ScreenIdlePresent::MechanicPresent() {
    presentObj = PresentShower::Instance().Instatiable(ModelOf(ShownItem()), true);
}

void ScreenIdlePresent::GetPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(Opening());
}

Task ScreenIdlePresent::Opening() {
    if (_ignorePresentBox) {
        PresentAnimation::Instance().Self().SetActive(false);
    } else {
        co_await Tween::Scale(openPresentButton, 0, PopSeconds);
        PresentAnimation::Instance().Open();
    }
    Sounds::Play(&Sounds::surpriseOpen);
    WakeModel();
    GrowModel(2);
    co_await Wait(2.5f);
    CanGetPresent();
}

Task ScreenIdlePresent::Taking() {
    co_await DismissTitle();
    Hide(false);
    PresentShower::Instance().DisableChest();
    // `ShownItem` reads from the chest, so the gain is tracked before leaving it.
    ItemAnalytics::TrackGain(ShownItem(), MoxKit::ItemSource::Free, "idle_screen_present");
    Chest::Instance().ExitFromChest(true);
}
