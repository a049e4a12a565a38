#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/math/Vec2.h"

struct SDL_Window;
union SDL_Event;

/// Turns the system's events into the engine's.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window& window) : window(window) {}

    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From fractions of the window's width and height to reference pixels.
    Vec2 ToScreen(Vec2 fraction) const;

    SDL_Window& window;
    Vec2 sizeInPoints, sizeInPixels;
    std::set<int64_t> fingers;
    /// The finger that acts as the pointer: the first one down.
    std::optional<int64_t> pointingFinger;
};
