#pragma once

#include "engine/Core.h"

/// The picture of a flying coin: it leaps out of the heap, hovers, and closes in on its parent as that flies off.
class CoinScatter : public Component {
public:
    /// In reference pixels.
    float reach = 150;
    float hoverSeconds = 0.5f;

private:
    void OnStart() override;
};
