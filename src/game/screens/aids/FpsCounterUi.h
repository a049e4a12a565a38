#pragma once

#include "engine/Core.h"

namespace Utils {

/// Writes on its node's text what share of the seconds so far ran at 0-9, 10-19 ... 50 or more frames, and then the
/// last second's rate.
class FpsCounterUi : public Component {
public:
    /// Counts one frame that took so long.
    void AddFrame(float seconds);

    float _updateTextTimeout = 1;

protected:
    void OnCreate() override;

private:
    std::array<int, 6> buckets{};
    int samples = 0;
    int frames = 0;
    float timer = 0;
};

}  // namespace Utils
