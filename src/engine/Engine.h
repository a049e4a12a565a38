#pragma once

#include <cstdint>

/// One run of the engine. Only one exists at a time; its end destroys every node and resets all static state.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Advances the game by 1/60 s. It draws nothing.
    void Step();
};
