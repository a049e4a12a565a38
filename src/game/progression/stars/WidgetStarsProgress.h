#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class MoneyParticlePart;
class RectTransform;
class StarsVipPanel;
class UiImage;
class UiSlider;

/// The restaurant's stars, and the bar towards the next one.
class WidgetStarsProgress : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void HideStarBar();

    /// An empty bar always resets the slider too.
    void SetProgress(float progress, bool updateSlider);
    void ProgressBarPunch();
    /// Flies one diamond fewer than `count` to the slider, each pushing it on. Ignored while others fly.
    /// A slider without a handle has them land on `target`.
    void StartSpawnDiamondsProcess(Ref<Node> spawnPoint, Ref<Node> target, float targetValue, int count);
    /// Explains the stars, once, to a player who has met some VIP guests and has none.
    void StartTutorial();

    float CurrentProgressValue() const;
    Ref<UiImage> FocusItem() const { return _focusItem; }
    Ref<UiSlider> SliderInfo() const { return _sliderInfo; }

    Ref<UiImage> _progressFill;
    Ref<RectTransform> _progressTransform;
    Ref<RectTransform> _progressPresentTransform;
    /// The frame of the bar.
    Ref<UiImage> _focusItem;
    Ref<UiSlider> _sliderInfo;
    Ref<StarsVipPanel> _starsPanel;
    Prefab<MoneyParticlePart> _moneyParticlesPrefab;
    float _delayParticleMove = 1;
    Ref<Node> _tutorialObject;
    Ref<UiImage> _tutorialBackground;
    Ref<CanvasGroup> _infoGroup;

private:
    Task SpawnDiamonds(Vec3 from, Ref<Node> target, float progressByOne, int count);
    Task ShowTutorial();

    bool _isSpawnMoneyProcess = false;
    Tween _tweener;
    float _currentProgress = 0;
    float _particleDurationMove = 1;
    float _startAnchorY = 0;
};
