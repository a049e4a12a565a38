#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class UiImage;

/// The shade and the two hints of the crystals tutorial.
class WidgetCrystalsTutor : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Points at a node of the scene.
    void ShowFingerTutor(const Node& buttonPos);
    void HideFingerTutor();
    void ShowCounterTutor();
    void HideCounterTutor();

    Ref<UiImage> shade;
    Ref<CanvasGroup> counterTutor;
    Ref<CanvasGroup> fingerTutor;
    Ref<Node> fingerRT;
};
