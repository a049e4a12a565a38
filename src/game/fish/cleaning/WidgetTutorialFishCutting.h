#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;

/// The tapping finger over the first fish to be filleted.
class WidgetTutorialFishCutting : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    std::vector<Ref<CanvasGroup>> _canvasGroups;
    Ref<Node> _touchOnFinger;

protected:
    void OnDisable() override { pulse.Kill(); }

private:
    Tween pulse;
};
