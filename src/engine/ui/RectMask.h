#pragma once

#include "engine/ui/CanvasPart.h"

/// Confines what is shown and hit, of its node and all below, to its rectangle. For the screen canvas only.
class RectMask : public CanvasPart {
public:
    void Narrow(CanvasScope& scope) const override;
};
