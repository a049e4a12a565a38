/*
 * Takes its node to a finish after a delay, puts it back to the pose stored on creation, and
 * offers the rating widget and confetti on request.
 */
#include "game/customers/legacy/LevelOrder.h"

#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/customers/rating/WidgetCustomerRating.h"

namespace {

constexpr Vec3 WayToFinish{20, 0, 0};
constexpr float ConfettiSeconds = 3;

}  // namespace

void LevelOrder::OnCreate() {
    cameraTransform = Eye::Instance().Self();
    startPosition = Self().Position();
    startRotation = Self().Rotation();
}

void LevelOrder::ResetPosition() { Self().SetPosition(startPosition).SetRotation(startRotation); }

void LevelOrder::MoveOrderToFinish(float delay) {
    // Both changes are relative and happen in one jump, so a second call without `ResetPosition`
    // between moves and turns the node further.
    After(delay, [this] { Self().Translate(WayToFinish).Rotate({0, 90, 0}); });
}

void LevelOrder::ShowCustomerEmoji() { UIScreens::Instance().GetElement<WidgetCustomerRating>()->Show(false); }

void LevelOrder::PlayParticles() { Destroy(Instantiate(confettiPrefab, cameraTransform), ConfettiSeconds); }

Task LevelOrder::GiveDishToCustomer() { co_await NextFrame(); }
