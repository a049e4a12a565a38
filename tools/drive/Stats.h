#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"

/// Timings and sizes of the steps, by phase or screen.
class Stats {
public:
    struct Sample {
        float stepMs = 0;
        float frameMs = 0;
        int triangles = 0;
        int draws = 0;
    };

    void Add(const std::string& scene, const Sample& sample);
    /// The answer to `stats`. The figures then start afresh.
    Json Take();

private:
    struct Figures {
        std::vector<float> stepMs, frameMs;
        int triangles = 0, draws = 0, bodies = 0;
    };

    std::map<std::string, Figures> scenes;
};
