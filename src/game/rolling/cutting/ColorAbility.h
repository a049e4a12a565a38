#pragma once

#include "engine/Core.h"

/// The colour of what spatters when a piece is cut.
class ColorAbility : public Component {
public:
    void Launch(::Color color) { _color = color; }
    ::Color Color() const { return _color; }

private:
    ::Color _color;
};
