/*
 * Moves a food's model between its pose in the box and its pose at the tool. `OnCreate` records
 * the starting pose, from which both are built. `Advance` adds to `currentModelLocalPosition`, and
 * `OnGet` goes back to that point, while `OnReturn` works from the starting offset and so keeps
 * the progress for the next time.
 */
#include "game/kitchen/food/BoxedFood.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/customers/reactions/DishMainEffect.h"

void BoxedFood::OnCreate() {
    renderer = Self().GetInChildren<Renderer>();
    currentModelLocalPosition = startLocalModelOffset = model->LocalPosition();
    startRotation = model->LocalRotation();
}

Renderer* BoxedFood::FoodRenderer() const {
    return renderer.Get();
}

void BoxedFood::SetClipping(bool on) {
    // The renderer is tested in the loop's condition, so a food without one is passed over.
    for (int i = 0; renderer && i < renderer->MaterialCount(); ++i) {
        renderer->OwnMaterial(i).SetFloat("_UseClipPlan", on ? 1 : 0);
    }
}

void BoxedFood::OnGet() {
    PoseModel(currentModelLocalPosition, startRotation);
}

void BoxedFood::OnReturn() {
    // The angles are added axis by axis: a start of (0, 90, 0) and a `rotationOnBox` of (0, 0, 30)
    // give (0, 90, 30).
    PoseModel(startLocalModelOffset + foodBoxOffset, Quat::Euler(startRotation.EulerAngles() + rotationOnBox));
}

void BoxedFood::PoseModel(Vec3 position, Quat rotation) {
    // A food sent back while still on its way would otherwise have two tweens pulling at its
    // model.
    rotTweener.Kill();
    moveTweener.Kill();
    rotTweener = Tween::LocalRotateTo(model, rotation, MoveSeconds);
    moveTweener = Tween::LocalMove(model, position, MoveSeconds);
}

void BoxedFood::Advance(Vec3 step) {
    currentModelLocalPosition += step;
    model->SetLocalPosition(currentModelLocalPosition);
}

void BoxedFood::CheckForMainEffect() const {
    DishMainEffect::Stash(_dishMainEffect, customEmotion);
}
