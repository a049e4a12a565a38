/*
 * Starts the folding of the box and brings up the swipe hint whenever the player stays idle.
 * Launch takes the box from GameStash, so the dish must be there already, and hands itself to the
 * box. The hint loop then runs until the last flap is down or the result is asked for.
 */
#include "game/kitchen/box/WokSurvingPhase.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/kitchen/box/WidgetTutorialWokOpen.h"
#include "game/kitchen/dishes/Wok.h"

namespace {

constexpr float CameraSeconds = 1;

}  // namespace

void WokSurvingPhase::Launch() {
    OrderMediator::Add(*this);
    _wok = GameStash::SurvingDish->Require<::Wok>();
    if (const Node* section = _wok->StartSurvPosition()) Self().SetPosition(section->Position());
    Eye::Instance().DoCamera(_camera, CameraSeconds, false);
    _wok->LaunchOnSurving(*this);
    if (!PlayerData::Instance().tutorials.Value().isShowedWok) ShowTutorial();
    _tutorialCoroutine = StartTask(TutorialUpdate());
}

// The result is 100 however the folding went, and asking for it also ends the hint loop.
int WokSurvingPhase::GetResult() {
    StopTutorialUpdate();
    return 100;
}

Wok* WokSurvingPhase::Wok() const {
    return _wok.Get();
}

void WokSurvingPhase::ShowTutorial() {
    _tutorialInShow = true;
    hint = UIScreens::Instance().GetElement<WidgetTutorialWokOpen>();
    hint->Show(false);
}

void WokSurvingPhase::OnDestroy() {
    if (hint) hint->Hide(true);
}

Task WokSurvingPhase::TutorialUpdate() {
    float idleSeconds = 0;
    while (true) {
        // Time counts only while no hint is up, and a held pointer resets it. With the default of
        // 3, the hint returns after 3 idle seconds.
        if (!_tutorialInShow) idleSeconds += Time::Delta();
        if (!_tutorialInShow && idleSeconds >= _tutorialAppearTime) {
            idleSeconds = 0;
            ShowTutorial();
        }
        if (Input::Pointer().held) idleSeconds = 0;
        co_await NextFrame();
    }
}
