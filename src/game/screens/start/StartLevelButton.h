#pragma once

#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"

class UiButton;

/// A button that starts the level with an animation of its own, in real time. It works once each time it is shown, and
/// the order bubble presses it too.
class StartLevelButton : public CustomButton {
public:
    void OnPointerClick(const PointerEvent& event) override;
    /// The press without its sound.
    void Play();

    /// What is written on the button; it goes as the animation starts.
    Ref<Node> caption;

protected:
    /// Puts the button back as it was before its animation.
    virtual void ResetLook() {}
    /// The animation, which invokes the click action.
    virtual Task Press() = 0;
    /// Null for none.
    virtual Sounds::Effect PressSound() const { return nullptr; }

    void OnActivated() override;
    void OnDisable() override;

private:
    bool TryPress();

    Ref<UiButton> bubbleButton;
};
