/*
 * Keeps the food lying in a dish and plays the dish's landing. `LaunchOnStartPhase` has to come
 * first: it empties the food list, remembers the section and fetches the animator. Until then
 * `AddFoodToDish` turns food away and `AnimateFalling` does nothing.
 */
#include "game/kitchen/dishes/ServingDish.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/kitchen/dishes/WokSurvingStartPhase.h"

namespace {

constexpr float LandingSeconds = 0.5f;

}  // namespace

ISurvDish& ServingDish::Required() {
    ISurvDish* dish = Current();
    if (!dish) throw std::runtime_error("This phase needs a serving dish, and no earlier phase has brought one");
    return *dish;
}

Node* ServingDish::StartSurvPosition() const {
    return _wokSurvingStartPhase ? &_wokSurvingStartPhase->Self() : nullptr;
}

Bounds ServingDish::GetBounds() const {
    return boundingBoxMR->WorldBounds();
}

void ServingDish::LaunchOnStartPhase(WokSurvingStartPhase& wokPhase) {
    foods.clear();
    isLaunched = true;
    _wokSurvingStartPhase = wokPhase;
    _animator = Self().Get<Animator>();
}

void ServingDish::AddFoodToDish(Node& food) {
    if (!isLaunched) return;
    foods.emplace_back(food);
    // The parent is asked for through a virtual call, so a `Wok` gets its food under the
    // transformer's centre point instead of its own node.
    food.SetParent(CollectBagPosition());
}

void ServingDish::AnimateFalling(bool isCompelteFall) {
    if (!_animator) return;
    _animator->SetEnabled(true);
    if (!isCompelteFall) {
        _animator->SetTrigger("fall");
        PlayLandingSound();
    }
    // Reached by both kinds of fall: a complete one gets no trigger and no sound, but its animator
    // still runs for this half second.
    After(LandingSeconds, [this] { _animator->SetEnabled(false); });
}
