#pragma once

#include "engine/Core.h"

class Camera;
class LocalizationText;
class ParticleSystem;

/// What covers the locked kitchen, and the show with which it opens.
class KitchenUnlockDisplay : public Component {
public:
    /// Says how many upgrades are still needed.
    void UpdateInformation(int upgradeSteps);
    void HideBlockPanel();
    Node& InfoTextObject() const;
    /// Takes the camera to the kitchen and back, and then calls back.
    void FocusHide(Action onExitFocus);
    bool IsFocusing() const { return focus.IsRunning(); }

    Ref<Node> _hidePanel;
    /// Switched on when the panel goes.
    std::vector<Ref<Node>> coveredFurniture;
    std::vector<Ref<ParticleSystem>> fx;
    Ref<LocalizationText> _infoText;
    Ref<Camera> _eye;

private:
    Task Focusing(Action onExitFocus);

    TaskHandle focus;
};
