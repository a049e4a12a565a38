#pragma once

#include "engine/Core.h"

class Environment;

/// Places the billboards along the counter.
class BanerController : public Component {
public:
    void ShowBaner(Vec3 /*positionBaner*/, Vec3 /*positionEnd*/, Environment& /*environment*/) {}
    void HideBaner() {}
};
