#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class Animator;
class CanvasGroup;

/// Stops the game clock at the first rating, and shows a hand swiping the emojis until the player catches one.
class WidgetTutorialMoneyCollect : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Once the clock stands, the hand visits these in turn. The list may still grow.
    void MoveHand(std::shared_ptr<const std::vector<Ref<Node>>> emojisToVisit);
    /// In real time; it replaces a change that is under way.
    void UpdateTimeScale(float targetTimeScale, float durationUpdate, float delay, Action onComplete);

    /// True while the clock slows down or speeds up.
    bool IsInHideProcess() const { return _timeTweener.IsActive(); }
    /// True from the hand's first swipe on.
    bool IsReadyToSwipe() const { return _isReadyToSwipe; }

    Curve _timeCurve;
    std::vector<Ref<CanvasGroup>> _canvasGroups;
    Ref<Node> _handToSliceTransform;
    /// States "FingerMoneySlice" and "Idle".
    Ref<Animator> _handAnimator;
    Ref<Node> _touchOnFinger;
    /// Real seconds of the slowing down.
    float _timeScalingDuration = 1;

private:
    void FadeTo(float alpha, float seconds);
    Task VisitEmojis();
    Task SwipeAt(Vec3 position);

    std::shared_ptr<const std::vector<Ref<Node>>> _emojis;
    Tween _moveTweener, _timeTweener;
    TaskHandle handLoop;
    bool _isReadyToSwipe = false;
};
