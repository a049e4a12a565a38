#pragma once

#include <functional>
#include <memory>

namespace RunStatics {

/// Registers something to do whenever a run ends.
void OnReset(std::function<void()> reset);
/// Gives every `RunStatic` its first value again.
void Reset();

}  // namespace RunStatics

/// Static state that belongs to one run of the game: it survives a scene reload, and starts afresh for the next test.
///
///     static inline float& defaultTimeScale = RunStatic<float>(1.f);
///     static auto& cache = RunStatic<std::map<std::string, int>>();
template <class T, class... Args>
T& RunStatic(Args... args) {
    T* value = new T(args...);
    RunStatics::OnReset([=] {
        std::destroy_at(value);
        std::construct_at(value, args...);
    });
    return *value;
}
