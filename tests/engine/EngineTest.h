#pragma once

#include <gtest/gtest.h>

#include "engine/Core.h"
#include "engine/Engine.h"

/// A bare engine with no content. Any logged error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{}); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Step();
    }
    void RunFor(float seconds) { Step(Math::RoundToInt(seconds * Time::StepsPerSecond)); }

    Engine engine;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Vec3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}
