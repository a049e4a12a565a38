/*
 * Gathers figures for each scene until they are asked for, then reports and forgets them. `Add`
 * keeps each timing, since percentiles need the whole set, but only the peak of the sizes. `Take`
 * joins to them the node count and memory of the moment.
 */
#include "drive/Stats.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/Steps.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace {

// Takes the nearest rank without interpolation: of 10 samples, p50 is the 5th and p99 the 10th, as
// 9.9 rounds up. Needs at least one sample, which holds because `Add` pushes to both lists as soon
// as it creates a scene.
Json Percentiles(std::vector<float>& samples) {
    std::ranges::sort(samples);
    const auto at = [&](double share) { return Rounded(samples[size_t(std::ceil(share * samples.size())) - 1]); };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

double ResidentMiB() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return double(residentPages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void Stats::Add(const std::string& scene, const Sample& sample) {
    Figures& figures = scenes[scene];
    figures.stepMs.push_back(sample.stepMs);
    figures.frameMs.push_back(sample.frameMs);
    figures.triangles = std::max(figures.triangles, sample.triangles);
    figures.draws = std::max(figures.draws, sample.draws);
    figures.bodies = std::max(figures.bodies, Physics::BodyCount());
}

Json Stats::Take() {
    Json report = Json::object();
    // The exchange empties the map for the next round, while the loop owns the old figures and may
    // sort them.
    for (auto& [scene, figures] : std::exchange(scenes, {})) {
        report[scene] = {{"steps", figures.stepMs.size()},
                         {"stepMs", Percentiles(figures.stepMs)},
                         {"frameMs", Percentiles(figures.frameMs)},
                         {"triangles", figures.triangles},
                         {"draws", figures.draws},
                         {"bodies", figures.bodies}};
    }
    return {{"scenes", report}, {"nodes", Node::Count()}, {"rssMiB", Rounded(ResidentMiB())}};
}
