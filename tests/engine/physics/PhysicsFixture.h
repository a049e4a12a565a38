#pragma once

#include <ctime>

#include "engine/EngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

/// A stage to build on, far down the counter, where single precision is only good for 0.004.
class PhysicsFixture : public EngineTest {
protected:
    static constexpr float FarZ = 50000;

    Collider& AddBox(Vec3 position, Vec3 size) { return stage->AddChild("Box", position).Add<Collider>().SetBox(size); }
    /// Thin, with its top at height 0.
    Collider& AddFloor() { return AddBox({0, -0.1, 0}, {60, 0.2, 60}); }
    Rigidbody& AddCube(Vec3 position) { return AddBox(position, Vec3::One).Self().Add<Rigidbody>(); }

    static bool AllSleep(const std::vector<Rigidbody*>& bodies) {
        return std::ranges::all_of(bodies, &Rigidbody::IsSleeping);
    }

    /// Steps until all sleep, checking after each step, and reports the mean processor time of a step.
    testing::AssertionResult Settles(const std::vector<Rigidbody*>& bodies, float seconds,
                                     const std::function<void()>& check) {
        std::clock_t spent = 0;
        for (int steps = 1; steps <= seconds * Time::StepsPerSecond && !HasFailure(); ++steps) {
            const std::clock_t start = std::clock();
            Step();
            spent += std::clock() - start;
            check();
            if (AllSleep(bodies)) {
                RecordProperty("steps", steps);
                RecordProperty("microsecondsPerStep", static_cast<int>(spent * 1e6 / CLOCKS_PER_SEC / steps));
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "still moving";
    }

    Ref<Node> stage = Node::Create("Stage").SetPosition({0, 0, FarZ});
};
