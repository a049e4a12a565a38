#pragma once

#include "engine/Core.h"

class UiImage;
class UiSlider;

/// How well the running phase goes: a fill, and two smiles that light up at the bad border and at the full end.
/// A phase makes its own from a template, activates it, feeds it and hides it.
class PhaseProgressBar : public Component {
public:
    /// Shows the bar. The border always comes from the order hub, whatever is passed.
    void Activate(float badBorderValue = 0);
    /// Each call moves the fill about a tenth of the way to `barValue`, which is 0 to 1.
    void UpdatePgrogressBar(float barValue);
    /// Moves the marker alone.
    void UpdateBadBorder(float badBorder);
    void Hide();
    /// Done when the bar has shrunk away and is inactive.
    Task Hidding();

    float BadBorderValue() const { return _badBorderValue; }
    float FillAmount() const;

    Ref<UiImage> _progressImage;
    Ref<UiSlider> _borderSlider;
    Prefab<> burst;
    Ref<Node> _goodSmileTransform, _badSmileTransform;
    /// Each has an animator with the trigger "achieve".
    Ref<UiImage> _goodSmileImage, _badSmileImage;
    Ref<UiImage> _goodSmileBackground, _badSmileBackground;
    /// The background of an unlit and of a lit smile.
    Color _startColor, _targetColor;

protected:
    void OnCreate() override;

private:
    Task Showing();
    void LightSmile(Node& smile, UiImage& face, UiImage& background) const;
    void DimSmile(UiImage& background) const;

    bool _isBadSmilePulsed = false;
    bool _isGoodSmilePulsed = false;
    float _badBorderValue = 0;
    bool isActivated = false;
};
