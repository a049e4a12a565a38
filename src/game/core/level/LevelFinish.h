#pragma once

#include "engine/Core.h"

/// A hook for the end of a level, with nothing to do at present.
class LevelFinish : public Component {
public:
    void Finish() {}
};
