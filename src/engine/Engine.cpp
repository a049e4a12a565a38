#include "engine/Engine.h"

#include "engine/Core.h"
#include "engine/audio/Audio.h"
#include "engine/flow/Tasks.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/NodeLife.h"

namespace {

void StepInput() {
    ComponentLoop::Start();
}

void StepPhysics() {
    if (Time::Delta() == 0) return;
    ComponentLoop::PhysicsStep();
}

void StepRules() {
    ComponentLoop::Update();
    Tasks::Step();
    Tween::StepAll();
}

void StepAnimation() {
    ComponentLoop::Start();
}

void StepLate() {
    ComponentLoop::LateUpdate();
    Tasks::StepEndOfFrame();
}

void StepTree() {
    Scenes::Step();
    ComponentLoop::Start();
    NodeLife::Sweep();
}

/// What only presents or stores the state that the step has reached.
void StepOutput() {
    Audio::Step(Time::RealDelta());
}

}  // namespace

Engine::Engine(uint64_t seed) {
    Random() = Rng(seed);
}

Engine::~Engine() {
    NodeLife::EndAll();
    Tasks::StopEverything();
    RunStatics::Reset();
}

void Engine::Step() {
    Time::Advance();
    StepInput();
    StepPhysics();
    StepRules();
    StepAnimation();
    StepLate();
    StepTree();
    StepOutput();
}
