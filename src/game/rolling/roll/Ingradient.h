#pragma once

#include "engine/Core.h"

class Roll;

/// The filling at the core of a roll. It needs one renderer for each of the four pieces, or it is lost at the cut.
class Ingradient : public Component {
public:
    void Setup(Roll& roll);

    float Radius() const { return radius; }
    Color EmisionColor() const { return color; }

    float radius = 0.25f;
    Color color = Color::White;
};
