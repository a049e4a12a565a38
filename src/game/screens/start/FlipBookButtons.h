#pragma once

#include "engine/ui/Sprite.h"
#include "game/screens/start/StartLevelButton.h"

/// A start button whose press plays a series of pictures.
class FlipBookButton : public StartLevelButton {
public:
    /// The first is the button at rest.
    std::vector<SpritePtr> buttonAnimation;

protected:
    void ResetLook() override;
    Task PlayFrames(int stepsPerFrame);

private:
    void ShowFrame(const SpritePtr& frame);
};

/// Rolls itself up and away.
class RollButton : public FlipBookButton {
protected:
    void ResetLook() override;
    Task Press() override;
    Sounds::Effect PressSound() const override { return &Sounds::startRoll; }
};

/// Is squeezed into a nigiri, which slides away as the roll does.
class SqueezeButton : public RollButton {
public:
    /// Its anchored x at rest.
    static constexpr float RestX = 205;

protected:
    void ResetLook() override;
    Sounds::Effect PressSound() const override { return &Sounds::startNigiri; }
};

/// Turns into a bowl of noodles as it drops off the screen.
class WokButton : public FlipBookButton {
protected:
    void ResetLook() override;
    Task Press() override;
    Sounds::Effect PressSound() const override { return &Sounds::startNoodles; }
};
