/*
 * Turns presses and releases into noodles, one at a time. Press grows the current noodle or starts
 * one; Release lets it go and, a frame later, grows a short new tail that the next press
 * continues. Growth itself happens in the physics step while isExtrude is set.
 */
#include "game/kitchen/noodles/press/NoodleExtruder.h"

#include "game/core/order/GameCycle.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"
#include "game/kitchen/noodles/chain/NoodleRender.h"

namespace {

constexpr float ShortestPressSeconds = 0.6f;
constexpr float TailSeconds = 2;

}  // namespace

void NoodleExtruder::Extrude(bool active) {
    if (active) {
        Press();
    } else if (isRest) {
        // Too early to let go: Rest sees the cleared flag when its time is up and releases then.
        isPointerForce = false;
    } else {
        Release();
    }
}

void NoodleExtruder::SetEnables(bool /*isEnabled*/) {
    Tween::Call(this, TailSeconds, [this] { DestroyCurrentNoodles(); });
}

void NoodleExtruder::BeginExtrude() {
    if (!currentNoodle) {
        Node& noodle =
            GameCycle::Instance().currentPhaseTransform->AddChild(fmt::format("Noodle {}", allNoodles.size()));
        noodle.SetPosition(Self().Position()).SetRotation({});
        currentNoodle = noodle.Add<NoodlePhysic>();
        currentNoodle->noodleData = noodleData;
        noodle.Add<NoodleRender>();
        allNoodles.push_back(currentNoodle);
    }
    currentNoodle->AddChain(*this);
}

void NoodleExtruder::EndExtrude() {
    if (currentNoodle) currentNoodle->EndExtrude();
    currentNoodle = nullptr;
}

void NoodleExtruder::OnPhysicsStep() {
    if (isExtrude && currentNoodle) currentNoodle->Extrude(*this);
}

void NoodleExtruder::Press() {
    isPointerForce = true;
    resting.Stop();
    resting = StartTask(Rest());
    // Stops a tail in progress, which would otherwise clear isExtrude in the middle of this press.
    freeExtruding.Stop();
    if (!currentNoodle) {
        BeginExtrude();
        currentNoodle->ActiveFreezeTimer();
    }
    isExtrude = true;
}

void NoodleExtruder::Release() {
    freeExtruding.Stop();
    EndExtrude();
    isExtrude = false;
    freeExtruding = StartTask(ExtrudeTail());
}

// Gives a press its minimum length. Letting go after 0.2 s takes effect at 0.6 s, while letting go
// after 1 s takes effect at once.
Task NoodleExtruder::Rest() {
    isRest = true;
    co_await WaitReal(ShortestPressSeconds);
    isRest = false;
    if (!isPointerForce) Release();
}

Task NoodleExtruder::ExtrudeTail() {
    co_await NextFrame();
    BeginExtrude();
    isExtrude = true;
    // The limit is compared with a length, not a time. With links of 0.5 and a limit of 1, growth
    // stops when the second link is added.
    co_await While([this] { return currentNoodle && currentNoodle->Lenght() < timeOfFreeExtruding; });
    isExtrude = false;
}

void NoodleExtruder::DestroyCurrentNoodles() {
    Destroy(currentNoodle);
}
