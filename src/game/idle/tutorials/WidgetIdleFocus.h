#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class ObjectFocuser;
class RoomItem;

/// The first room tutorial (income, table, bar, income again) and the extra one. Each step is saved as it is seen, so
/// that a tutorial cut short goes on where it was.
class WidgetIdleFocus : public Component, public IScreenElement {
public:
    /// Makes the room ready for a tutorial.
    void Show(bool immediately) override;
    /// At once, it drops the tutorial and undoes all that it did; otherwise it runs the last step.
    void Hide(bool immediately) override;

    /// They are given what the steps light up.
    void StartTutorialFocus(Node& moneyCounter, RoomItem& item, Node& progressBar);
    void StartExtraTutorialFocus(Node& moneyCounter, RoomItem& item, Node& progressBar);
    /// These go on after the purchase, each only in its own tutorial.
    void ActivateBarFocus();
    void ActivateExtraBarFocus();

    Node& Finger() const { return *_finger; }
    Node& FingerExtra() const { return *_fingerExtra; }

    Ref<CanvasGroup> _infoPanel;
    Ref<Node> _tapInfoPanel, _finishInfoPanel, _progressBarInfo;
    Ref<Node> _tapInfoPanelExtra, _extraTutorialEnd;
    /// Seconds that the first hint stays after the dimming.
    float _transitionTime = 4;
    /// The room's items keep these over their buttons.
    Ref<Node> _finger, _fingerExtra;
    Ref<Node> _infoCloud1, _infoCloud2, _infoCloud3;

private:
    enum class Running { Nothing, Main, Extra, ExtraEnd };

    Task Tutorial();
    Task MoneyFocus();
    Task ShowInfoDelayed(bool isDelayed);
    void SetFocusToObject(Ref<Node> focusObject, Ref<Node> additionalObject, bool immediatly, Action OnHideObjects,
                          bool extraPulse);
    void TableFocus(bool immediatly, Action onDimmed);
    Task BarFocus(bool immediatly);
    Task FinishTutorial(bool immediatly);
    Task ExtraTutorial();
    Task ExtraTutorialEnd();
    /// Shows one hint, or none, and hides the others.
    void ShowOnly(const Node* hint);
    void Close(bool immediately);

    Ref<ObjectFocuser> _objectFocuser;
    Ref<Node> _firstFocusItem, _barFocus;
    Ref<RoomItem> table;
    Running running = Running::Nothing;
    bool _isRewardButtonHided = false;
};
