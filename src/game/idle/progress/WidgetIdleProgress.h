#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/idle/common/IconFlight.h"

class UiImage;
class UiSlider;

/// The bar that fills towards the next present, in place of the star bar.
class WidgetIdleProgress : public Component, public IScreenElement {
public:
    /// Does nothing once the last present is given, or with the star system on.
    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }

    void SetProgress(float progress, bool updateSlider);
    float CurrentProgressValue() const;
    /// Diamonds fly from a node of the canvas to the bar and push its handle on. Ignored while some are under way.
    void StartSpawnDiamondsProcess(const Node& spawnPoint, float targetValue, int count);
    void ProgressBarPunch();
    Node& FocusItem() const;

    Ref<UiImage> _progressFill;
    Ref<Node> _progressTransform;
    Ref<Node> _progressPresentTransform;
    Ref<UiImage> _focusItem;
    Ref<UiSlider> _sliderInfo;
    Prefab<MoneyParticlePart> _moneyParticlesPrefab;
    float _delayParticleMove = 1;

private:
    Task SpawnMoneyProcess(IconFlight flight, float step);

    TaskHandle diamondFlight;
    Tween _tweener;
};
