#pragma once

#include "engine/Core.h"
#include "engine/ui/input/PointerHandlers.h"

class UiImage;

/// The game's button: it pops in, sinks when pressed, and locks all touches for a moment after a click.
/// It animates in real time, so it also works while the game is paused.
class CustomButton : public Component, public PressHandler, public ClickHandler {
public:
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnPointerClick(const PointerEvent& eventData) override;
    bool AcceptsClicks() const override { return isClickable; }

    virtual void Active() { Self().SetActive(true); }
    virtual void Disable() { Self().SetActive(false); }
    /// Stops whatever the button is doing and lets it appear anew.
    virtual void ResetState();

    /// Runs the action with no test and no lock.
    void InvokeOnClickAction();
    /// Makes a click also do this, after what it does already.
    void AddClickAction(Action action);
    bool IsClickable() const { return isClickable; }
    void SetIsClickable(bool clickable) { isClickable = clickable; }

    float scaleOnPress = 0.9f;
    /// When false, a click makes it unclickable until it is activated or reset.
    bool reusable = false;
    bool notSetisClickableOnEnable = false;
    bool noShowingAnimation = false;
    Action OnClickAction;
    /// The image on its own node, once it is created.
    Ref<UiImage> buttonImage;

protected:
    virtual void OnCreated();
    virtual void OnActivated();
    /// Runs the action, then locks all touches for a moment.
    void ActAndLock();

    bool isClickable = false;
    Tween buttonScaleTweener;

private:
    void OnCreate() final { OnCreated(); }
    void OnEnable() final { OnActivated(); }
};
