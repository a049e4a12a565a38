/*
 * Collects the sound of a running engine in separate left and right channels. Each engine step is
 * followed by recording one step's length of audio, so the samples keep pace with the game; Peak
 * then finds the largest swing in either direction.
 */
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

/// What the loopback device played while the game ran.
struct Recording {
    /// Steps the engine for `seconds`, calling `eachStep` before every step.
    static Recording Of(Engine& engine, float seconds, const std::function<void()>& eachStep = [] {}) {
        Recording recording;
        // Rounds to whole steps, so a time shorter than half a step records nothing.
        for (int step = 0; step < Math::RoundToInt(seconds * Time::StepsPerSecond); ++step) {
            eachStep();
            engine.Step();
            for (const StereoFrame& frame : Audio::Record(Time::StepSeconds)) {
                recording.left.push_back(frame.left);
                recording.right.push_back(frame.right);
            }
        }
        return recording;
    }

    static float Peak(std::span<const float> channel) {
        float peak = 0;
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    float Peak() const { return std::max(Peak(left), Peak(right)); }

    std::vector<float> left;
    std::vector<float> right;
};
