#pragma once

#include <cstdint>

class Component;

/// Calls the running components, each pass in the order in which they were enabled. For the engine's step.
struct ComponentLoop {
    static void Enlist(Component& component);

    /// Gives `OnStart` to every component that is due, also to those that it brings about.
    static void Start();
    static void PhysicsStep();
    static void Update();
    static void LateUpdate();

private:
    static void RunPass(uint8_t pass, const char* what, void (Component::*callback)());
};
