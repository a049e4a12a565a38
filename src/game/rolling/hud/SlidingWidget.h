#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

/// A widget that slides and fades down into view and up out of it, in real time.
class SlidingWidget : public Component, public IScreenElement {
public:
    void Hide(bool immediately) override;

protected:
    /// `hiddenY` is its anchored y when out of view; in view that is 0.
    explicit SlidingWidget(float hiddenY) : hiddenY(hiddenY) {}
    void SlideIn();

private:
    Tween SlideTo(float share);
    void Place(float share);

    float hiddenY;
    float shownShare = 0;
    Tween slide;
};
