/*
 * Runs one round of decorating a dish, from filling the box of dispensers to handing control back
 * through a callback. SetDecorators has to come before Launch, because picking, swapping and
 * leaving use the box that it creates. While the phase is enabled, a press casts a ray from the
 * pointer, and a dispenser that it hits passes from the box to the mover. Other code reports
 * progress through AddDecoratingAmount, and OnUpdate copies the totals to the bar. The Next button
 * ends the turn, then a task puts the dispenser and the box away before it calls back.
 */
#include "game/toppings/dispensing/ToppingPhase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/toppings/dispensing/DispenserMover.h"
#include "game/toppings/pour/ScreenPour.h"
#include "game/toppings/pour/ToppingTips.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"
#include "game/toppings/shakers/SprinkleDecorator.h"

namespace {

constexpr float TakeAwayCameraSeconds = 1;
constexpr float PlatedFieldOfView = 75, WideningSeconds = 0.5f;
constexpr float ReturnSeconds = 0.4f;
constexpr float BoxRetreat = 5, BoxRetreatSeconds = 0.5f;

CustomButton& SharedNextButton() {
    return UIScreens::Instance().GetElement<ScreenPour>()->NextButton();
}

WidgetDecoratingRate& RateWidget() {
    return *UIScreens::Instance().GetElement<WidgetDecoratingRate>();
}

}  // namespace

void ToppingPhase::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool isDown) {
        if (isDown) Pick();
    });
}

void ToppingPhase::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
}

void ToppingPhase::SetDecorators(const ToppingList& decorators, Inventory::Topping* rewardDecorator) {
    // The box is made once and then refilled. It hangs under the eye, outside this component's own
    // tree, so Leave or Abandon has to destroy it.
    if (!decorationsBox) decorationsBox = Instantiate(decorationsBoxPrefab, Eye::Instance());
    decorationsBox->SetDecorators(decorators.empty() ? decorationsBox->PickCommon() : decorators);
    decorationsBox->SetRewardDecorator(rewardDecorator ? *rewardDecorator : decorationsBox->PickReward());
}

void ToppingPhase::Launch(Action onComplete) {
    _lastTimeTutorial = Time::Now();
    if (!ToppingTips::AreLearnt()) ShowSelectTip();
    SprinkleDecorator::_isTutorialActivated = true;
    SprinkleDecorator::_tutorialSprite = tutorialSprite;

    MoveCamera();
    // The button belongs to the shared screen and can outlive this phase, so the handler checks
    // its reference before using it.
    SharedNextButton().OnClickAction = [self = Ref(*this)] {
        if (self) self->OnComplete();
    };
    OnCompleteAction = std::move(onComplete);
    if (GameStash::FinishDish) decoratorMover->Self().SetPosition(GameStash::FinishDish->Position());

    OnFocus(true);
    RateWidget().Show(false);
    decorateProgressBar = RateWidget().DecorateProgressBar();
}

// A take-away dish has its own camera view to move to. For any other dish the camera stays where
// it is and only its field of view changes, to 75.
void ToppingPhase::MoveCamera() {
    if (GameStash::SurvingDish) {
        Eye::Instance().DoCamera(_targetCamera, TakeAwayCameraSeconds, false);
        return;
    }
    Camera& camera = Eye::Instance().MainCamera();
    Tween::Field(camera, camera.fieldOfView, PlatedFieldOfView, WideningSeconds);
}

void ToppingPhase::ShowSelectTip() {
    ToppingTips::ShowSelect();
    _isTutorialActive = true;
}

// After the reward the amount is ignored and the green part jumps to its limit. The blue part
// starts at 2/3, so adding 1 gives 5/3, which OnUpdate clamps to a full 1.
void ToppingPhase::AddDecoratingAmount(float amount) {
    if (decorationsBox && decorationsBox->isRewardWatched) {
        decoratingRewardAmount += 1;
        decoratingAmount = DecorateProgressBar::GreenLimit;
    } else {
        decoratingAmount += amount;
    }
}

void ToppingPhase::OnUpdate() {
    // The reminder comes at most once: ShowSelectTip sets _isTutorialActive and nothing here
    // clears it. When Launch has already shown the tip, the reminder does not come at all.
    const bool isHesitating = !_isChoosedDecoration && Time::Now() - _lastTimeTutorial > _delayBetweenTutorials;
    if (isHesitating && !_isTutorialActive) ShowSelectTip();

    if (!decorateProgressBar) return;
    decorateProgressBar->SetGreenFill(Math::Clamp(decoratingAmount, 0, DecorateProgressBar::GreenLimit), false);
    decorateProgressBar->SetBlueFill(Math::Clamp01(decoratingRewardAmount), false);
}

void ToppingPhase::Pick() {
    const auto hit = Physics::Raycast(Eye::Instance().MainCamera().ScreenPointToRay(Input::Pointer().position));
    Dispenser* decorator = hit ? hit->collider->Self().Get<Dispenser>() : nullptr;
    // Pressing the dispenser already in hand does nothing; otherwise OnTaken would send it back to
    // the box and take it again.
    if (!decorator || decorator == decoratorMover->CurrentDecorator().Get()) return;
    decorationsBox->TryGetDecorator(*decorator, [this](Dispenser& taken) { OnTaken(taken); });
}

void ToppingPhase::OnTaken(Dispenser& decorator) {
    _isChoosedDecoration = true;
    // The old dispenser has to go back first, since ReturnHeld asks the mover for the one that it
    // holds now.
    if (decoratorMover->CurrentDecorator()) ReturnHeld();
    decoratorMover->SetDecorator(decorator);

    // Read before MarkLearnt, because the sprinkle tutorial below still needs to know that this
    // was the first time.
    const bool isFirstTime = !ToppingTips::AreLearnt();
    if (isFirstTime) {
        ToppingTips::ShowMove(tutorialSprite);
        ToppingTips::MarkLearnt();
    } else {
        ToppingTips::Stop();
    }
    SprinkleDecorator::_isTutorialActivated = isFirstTime;
    SprinkleDecorator::_lastTimeTutorial = Time::Now();
}

void ToppingPhase::ReturnHeld() {
    decorationsBox->ReturnDecorator(*decoratorMover->ReturnDecorator());
}

void ToppingPhase::OnComplete() {
    EndTurn();
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(Leave());
}

void ToppingPhase::EndTurn() {
    SetEnabled(false);
    OnFocus(false);
    ToppingTips::Stop();
    SharedNextButton().OnClickAction = nullptr;
    RateWidget().Hide(false);
}

Task ToppingPhase::Leave() {
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    if (decoratorMover->CurrentDecorator()) {
        ReturnHeld();
        co_await WaitReal(ReturnSeconds);
    }
    co_await Tween::LocalMoveZ(decorationsBox, Self().LocalPosition().x - BoxRetreat, BoxRetreatSeconds);
    Destroy(decorationsBox);
    OnCompleteAction();
}

void ToppingPhase::Abandon() {
    // A disabled phase has already been through EndTurn. Stopping the tasks keeps a Leave that is
    // still waiting from calling back later.
    if (Enabled()) EndTurn();
    StopTasks();
    Destroy(decorationsBox);
}
