#include "game/kitchen/food/FoodStand.h"

#include "game/kitchen/food/BoxedFood.h"

void FoodStand::SetFood(Node& newFood) {
    StopAllAnimations();
    // It may still be on its way back into the box, and not yet at its size there.
    Tween::CompleteAll(newFood);
    food = newFood.Require<BoxedFood>();
    food->OnGet();
    placing = StartTask(Place());
}

Task FoodStand::Place() {
    const Ref<Node> node = food->Self();
    const Vec3 position = node->Position();
    const Quat rotation = node->Rotation();
    startDecoratorScale = node->LocalScale();
    // The target is read anew in each step, since the tool and the box's camera may both still be moving.
    moveTweener = Tween::Progress(this, BoxedFood::MoveSeconds, [=, this](float t) {
        if (!node) return;
        node->SetPosition(Vec3::Lerp(position, pointer->Position(), t));
        node->SetRotation(Quat::Slerp(rotation, foodPos->Rotation(), t));
        node->SetLocalScale(startDecoratorScale * Math::Lerp(1, Magnification(), t));
    });
    co_await moveTweener;
    co_await NextFrame();
    hasFood = true;
    OnFoodPlaced();
}

Node* FoodStand::ReturnFood() {
    StopAllAnimations();
    hasFood = false;
    if (!food) return nullptr;
    Tween::Scale(food, startDecoratorScale, BoxedFood::MoveSeconds);
    food->OnReturn();
    return &food->Self();
}

void FoodStand::StopAllAnimations() {
    moveTweener.Kill();
    StopTasks();
}

BoxedFood* FoodStand::CurrentFood() const {
    return food.Get();
}
