#pragma once

#include "game/screens/start/StartLevelButton.h"

class RectTransform;

/// A start button that a slash cuts in two.
class SliceButton : public StartLevelButton {
public:
    Ref<UiImage> fxLine;
    Ref<Node> fxBoubles;
    Ref<RectTransform> topImage, bottomImage;
    Curve animCurve;

protected:
    void OnCreated() override;
    void ResetLook() override;
    Task Press() override;
    Sounds::Effect PressSound() const override { return &Sounds::startSlice; }

private:
    void SetCut(bool isCut);
    Tween Drift(RectTransform& half, Vec2 offset, float degrees) const;

    /// Where both halves lie while the button is whole.
    Vec2 topButtonPartStartPos;
    Quat topButtonPartStartRot;
    Tween parting;
};
