/*
 * Runs picking from start to end: a press casts a ray, the box hands over the food it hit, and the
 * tool takes it once the previous one is back. A derived phase calls `CreateFoodBox` and `Begin`
 * before anything can be picked, as picking uses both `box` and `tool`. `isPlaying` gates it all:
 * `Begin` raises it, and Next or the end of the phase lowers it and frees the button. Next then
 * starts the derived class's `Finish`.
 */
#include "game/kitchen/food/FoodPhase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/kitchen/food/BoxedFood.h"
#include "game/kitchen/food/FoodStand.h"
#include "game/kitchen/food/PickBox.h"
#include "game/toppings/pour/ScreenPour.h"

namespace {

constexpr float SlideSeconds = 0.5f;
/// From its place before the camera to where it is out of view.
constexpr Vec3 BoxSlide{0, -6, -5};
constexpr float ToolDrop = 5, ToolRise = 10;

}  // namespace

void FoodPhase::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool down) { OnClick(down); });
}

void FoodPhase::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
}

void FoodPhase::OnDestroy() {
    // The button's action captures `this`, so it has to go before the phase does.
    ReleaseNextButton();
    // The box hangs under the `Eye`, not under this node, so it needs destroying by itself.
    Destroy(box);
}

void FoodPhase::CreateFoodBox() {
    if (box) return;
    Node& node = Instantiate(foodBoxPrefab, Eye::Instance());
    // Starts displaced and slides back by the same amount, ending where the prefab puts it. A
    // prefab at (0, -1, 3) starts at (0, -7, -2).
    node.SetLocalPosition(node.LocalPosition() + BoxSlide);
    Tween::LocalMove(node, -BoxSlide, SlideSeconds).Relative();
    box = node.Require<PickBox>();
}

void FoodPhase::Begin(const Node& toolTemplate, Action onComplete) {
    isPlaying = true;
    OnCompleteAction = std::move(onComplete);
    UIScreens::Instance().GetElement<ScreenPour>()->NextButton().OnClickAction = [this] { OnComplete(); };

    // With no dish stashed, the tool comes down on the phase's own position.
    const Vec3 dish = GameStash::FinishDish ? GameStash::FinishDish->Position() : Self().Position();
    Node& node = Instantiate(toolTemplate, Self()).SetPosition(dish + Vec3::Up * ToolDrop);
    Tween::MoveY(node, dish.y, SlideSeconds);
    tool = node.Require<FoodStand>();
}

void FoodPhase::OnClick(bool down) {
    if (!down || !isPlaying) return;
    const Ray ray = Eye::Instance().MainCamera().ScreenPointToRay(Input::Pointer().position);
    const auto hit = Physics::Raycast(ray, Math::Infinity, rayMask);
    const BoxedFood* food = hit ? hit->collider->Self().GetInParents<BoxedFood>() : nullptr;
    // Presses on the food already held, or on one that is used up, change nothing.
    if (!food || food == tool->CurrentFood() || food->IsRubbed()) return;
    // The callback holds a `Ref` instead of `this`, and checks that the phase still exists when
    // the food arrives.
    box->TryGetFood(food->Self(), [phase = Ref(this)](Node& got) {
        if (phase) phase->Pick(got);
    });
}

void FoodPhase::Pick(Node& food) {
    // Tested again, because Next may come between the press and the arrival of the food.
    if (!isPlaying) return;
    // Has to precede `SetFood`, while the tool still knows which food it held.
    ReturnHeldFood();
    tool->SetFood(food);
    OnFoodPicked();
}

void FoodPhase::ReturnHeldFood() {
    if (tool->HoldsFood()) box->ReturnFood(*tool->ReturnFood());
}

void FoodPhase::OnComplete() {
    if (!isPlaying) return;
    VibrationInitiator::Instance().QuickVibrate();
    // Lowers `isPlaying` before `Finish` starts, so a second press of Next stops at the check
    // above.
    ReleaseNextButton();
    StartTask(Finish());
}

void FoodPhase::ReleaseNextButton() {
    // The exchange lets only the first call after `Begin` through. A phase that never began, or
    // has already let go, leaves the button's action alone.
    if (!std::exchange(isPlaying, false) || !UIScreens::Existing()) return;
    if (const auto screen = UIScreens::Existing()->GetElement<ScreenPour>())
        screen->NextButton().OnClickAction = nullptr;
}

Task FoodPhase::ClearAway() {
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    if (tool->HoldsFood()) {
        ReturnHeldFood();
        // Gives the food its 0.4 seconds to get back before the box slides away.
        co_await WaitReal(BoxedFood::MoveSeconds);
    }
    Tween::MoveY(tool, ToolRise, SlideSeconds).Relative();
    Tween::Scale(tool, 0, SlideSeconds).Ease(Ease::InCubic);
    // The three tweens start together and last equally long, so waiting for one is enough before
    // the tool is switched off.
    co_await Tween::LocalMove(box, BoxSlide, SlideSeconds).Relative();
    tool->Self().SetActive(false);
}
