#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

/// The progress towards the next item.
class WidgetMechanicProgress : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    /// False when there is no progress to show.
    bool FindPersents(float& /*startPersents*/, float& /*targetPersents*/) { return false; }
};
