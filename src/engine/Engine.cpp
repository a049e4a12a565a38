/*
 * Runs the game in fixed steps. Each step goes through input, physics, rules, animation, late
 * updates, changes to the tree and output, in that order, so animation poses what the rules have
 * just decided. Components are started at three points, so that those added by one stage need not
 * wait for the next step.
 */
#include "engine/Engine.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "engine/flow/Tasks.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/NodeLife.h"
#include "engine/ui/input/EventSystem.h"

namespace {

void StepInput() {
    Clock::Advance(1.0 / Time::StepsPerSecond);
    Input::BeginStep();
    Application::BeginStep();
    Guarded("The console", Console::Update);
    ComponentLoop::Start();
    EventSystem::Step();
}

void StepPhysics() {
    // While game time stands still, bodies do not move, but the later stages still run.
    if (Time::Delta() == 0) return;
    ComponentLoop::PhysicsStep();
    Physics::Step(Time::Delta());
}

void StepRules() {
    ComponentLoop::Update();
    Tasks::Step();
    Tween::StepAll();
}

void StepAnimation() {
    ComponentLoop::Start();
    Animator::StepAll();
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
    // Nodes go first, while the tasks, preferences and static state that their callbacks may use
    // still exist.
    NodeLife::EndAll();
    Tasks::StopEverything();
    Prefs::Close();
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
    Prefs::Commit();
}
