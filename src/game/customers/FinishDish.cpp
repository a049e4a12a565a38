/*
 * Serves a cut roll: the camera glides to the plate while the light turns, and the pieces drop one
 * after another onto their slots. `Serving` starts the camera and light, lines the pieces up high
 * above their places, and then launches the falls. Each landing sets off a vibration, a squash, an
 * effect and a sound through `OnLanded`.
 */
#include "game/customers/FinishDish.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/world/Eye.h"

namespace {

constexpr float CameraSeconds = 1, SecondsBeforeDropping = 0.6f;
constexpr float FallHeight = 15, FallSeconds = 0.6f, SecondsBetweenPieces = 0.12f;
constexpr Vec3 ServingLight{48, -80, 0};

}  // namespace

Task FinishDish::Serving(std::vector<Ref<Node>> rolls) {
    StartTask(FixingLight(MoveCamera()));
    co_await Wait(SecondsBeforeDropping);

    // Pieces that are gone are removed before counting, so they leave no gaps in the slots.
    std::erase_if(rolls, [](const Ref<Node>& roll) { return !roll; });
    const int slotCount = rollsRoot->ChildCount();
    for (int i = 0; i < std::ssize(rolls); ++i) {
        const Node& slot = rollsRoot->Child(i % slotCount);
        // With 4 slots, piece 5 takes slot 1 in layer 1, one `stackHeight` above piece 1.
        const int layer = i / slotCount;
        rolls[i]->SetParent(this);
        rolls[i]->SetPosition(slot.Position() + Vec3::Up * (FallHeight + layer * stackHeight)).SetRotation(slot.Rotation());
        rolls[i]->SetLocalScale(slot.LocalScale());
    }

    Tween fall;
    for (const Ref<Node>& roll : rolls) {
        // Falls by exactly the height added above, so the piece ends at its slot plus its layer.
        // The callback keeps its own copy of `roll`, as it runs after the loop has moved on.
        fall = Tween::MoveY(roll, roll->Position().y - FallHeight, FallSeconds).Ease(Ease::InCubic).OnComplete(this, [this, roll] { OnLanded(*roll); });
        co_await WaitReal(SecondsBetweenPieces);
    }
    // All falls last equally long, so the one started last also lands last, and waiting for it is
    // enough.
    co_await fall;
    co_await NextFrame();
}

void FinishDish::OnLanded(Node& roll) {
    VibrationInitiator::Instance().VibrateByType(HapticTypes::RigidImpact);
    Tween::PunchScale(roll, {0.1, -0.2, 0.1}, 0.2f);
    Instantiate(fxLandingRoll, roll.Position() + Vec3::Down * 0.6f, Quat::Euler(-90, 0, 0));
    Sounds::Play(&Sounds::landRoll);
}

Task FinishDish::Prepare() {
    MoveCamera();
    co_await NextFrame();
}

Tween FinishDish::MoveCamera() {
    Camera& camera = Eye::Instance().MainCamera();
    if (const Camera* anchor = cameraPosition->Get<Camera>()) {
        Tween::Field(camera, camera.fieldOfView, anchor->fieldOfView, CameraSeconds);
    }
    Tween::RotateTo(camera, cameraPosition->Rotation(), CameraSeconds);
    // The view and turn tweens last just as long, so this one can stand for the whole move.
    return Tween::Move(camera, cameraPosition->Position(), CameraSeconds);
}

Task FinishDish::FixingLight(Tween tweener) {
    const Ref<Light> light = Light::ForLayer(0);
    // Also ends the task if the light disappears or the tween is no longer active.
    while (light && tweener.IsActive()) {
        if (tweener.Elapsed() > tweener.Duration() / 2) light->Self().SetEuler(ServingLight);
        co_await NextFrame();
    }
}
