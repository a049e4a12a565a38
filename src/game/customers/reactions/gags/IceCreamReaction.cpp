/*
 * Pipes the swirl by stepping through the blend shapes in order: as one stage's shape fades out,
 * the next one's fades in. Launch resets the stage time, which the task then shortens after each
 * step, so a new launch starts at full length again.
 */
#include "game/customers/reactions/gags/IceCreamReaction.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void IceCreamReaction::Launch(Person& person, Node& dish) {
    _person = person;
    Attach(_poop, *person._headTransform);
    person.PlayEmotion(EmotionType::Happy);
    _duration = 0.25f;
    StartTask(WhileThere(person, dish, Pipe()));
}

Task IceCreamReaction::Pipe() {
    const Vec3 rest = _poop->LocalPosition();
    // Starts 10 units above its resting place and drops onto it.
    Tween::LocalMoveY(_poop->SetLocalPosition(rest + Vec3{0, 10, 0}), rest.y, 0.3f);
    co_await Wait(0.3f);

    const size_t lastStage = _blendSteps.size() - 1;
    for (size_t stage = 0; stage < lastStage; ++stage) {
        Grow(stage);
        Show(_poop);
        Show(_poopFx);
        co_await Wait(_duration);
        // With the default factor the stages last 0.25, then 0.2125, then about 0.18 seconds.
        _duration *= _fixer;
    }
    // The last shape has no successor, so this call only fades it out.
    Grow(lastStage);
    co_await NextFrame();
    ParticleSystemUtility::SetEmission(*_poopFx, false, false);
}

void IceCreamReaction::Grow(size_t stage) {
    // The weight runs from 100 down to 0: at 30 this stage's shape has 30 and the next one's 70.
    const auto blend = [swirl = _poopSkinnedMesh.Get(), shapes = _blendSteps, stage](float weight) {
        swirl->SetBlendShapeWeight(shapes[stage], weight);
        if (stage + 1 < shapes.size()) swirl->SetBlendShapeWeight(shapes[stage + 1], 100 - weight);
    };
    Tween::Value(_poopSkinnedMesh, 100.f, 0.f, _duration, blend).Ease(_durationCurve);
}
