/*
 * Spins a node by the distance it has moved along z since the last frame. `OnStart` stores the
 * starting rotation and position, and each update adds to one running angle from which the
 * rotation is built anew. Sideways and vertical movement do not turn it.
 */
#pragma once

#include "engine/Core.h"

/// Turns its node as a wheel that rolls along z.
class ExtruderWheel : public Component {
public:
    Vec3 axis = Vec3::Right;
    // It divides the distance, so it must not be zero. A smaller wheel turns further for the same
    // way.
    float radius = 1;

protected:
    void OnStart() override {
        orignRotation = Self().LocalRotation();
        previusPosition = Self().Position();
    }

private:
    void OnUpdate() override {
        // Distance over radius is an angle in radians: with radius 1, a move of 0.5 along z adds
        // about 28.6 degrees. Moving back towards -z takes the angle back.
        angle += (Self().Position().z - previusPosition.z) / radius * Math::RadToDeg;
        // Starting from the stored rotation each time keeps the angle from being applied twice.
        Self().SetLocalRotation(orignRotation * Quat::AngleAxis(angle, axis));
        previusPosition = Self().Position();
    }

    float angle = 0;
    Vec3 previusPosition;
    Quat orignRotation;
};
