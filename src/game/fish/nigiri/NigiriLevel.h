#pragma once

#include "engine/Core.h"

class FinishLine;
class NigiriPlate;

/// A nigiri course: a row of beds along +z, and a finish line beyond them.
class NigiriLevel : public Component {
public:
    /// Finds the beds and the finish line below it, and prepares the beds.
    void Prepare();
    /// From its node to the finish line.
    float Lenght() const;

    Ref<FinishLine> finishLine;
    std::vector<Ref<NigiriPlate>> plates;
};
