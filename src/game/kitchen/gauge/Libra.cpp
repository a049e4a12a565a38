/*
 * Smooths a target weight into a shown value, and derives the colour zone and the praise from it.
 * UpdateLibraValue only stores the target; OnUpdate does the rest. At least two zone widths are
 * needed before Current() answers the gauge.
 */
#include "game/kitchen/gauge/Libra.h"

#include "game/core/order/GameStash.h"
#include "game/kitchen/gauge/LibraDisplay.h"

namespace {

/// The share of the remaining way that the pointer goes in each step.
constexpr float FollowShare = Math::SmoothStep(0, 1, 0.2f);
constexpr float PraiseGapSeconds = 2;
constexpr float LeastPraisedValue = 0.01f;
constexpr float RestingSpeed = 0.01f;

}  // namespace

Libra* Libra::Current() {
    Libra* gauge = GameStash::Libra.Get();
    return gauge && gauge->HasZones() ? gauge : nullptr;
}

void Libra::LaunchLibraDisplay(std::vector<float> zoneValues) {
    _zoneValues = std::move(zoneValues);
    _libraDisplay->InitializeZones(_zoneValues);
}

void Libra::OnCreate() {
    GameStash::Libra = this;
}

void Libra::OnUpdate() {
    // A paused step would divide by zero below.
    if (Time::Delta() == 0) return;
    _libraValue = Math::Lerp(_libraValue, _libraValueTarget, FollowShare);
    _libraDisplay->UpdateProgress(_libraValue);
    velocity = std::abs(previusValue - _libraValue) / Time::Delta();
    // Praise uses the zone found in the previous step, since CheckZone runs last.
    if (IsPraiseDue()) Praise();
    previusValue = _libraValue;
    CheckZone();
}

bool Libra::IsPraiseDue() const {
    const bool isSettling = _libraValue != previusValue && velocity < RestingSpeed;
    return isSettling && !isShowMessage && _libraValue > LeastPraisedValue &&
           Time::Now() - lastTimeShow > PraiseGapSeconds;
}

void Libra::Praise() {
    lastTimeShow = Time::Now();
    if (_currentSliderZone == SliderZone::Orange) _libraDisplay->ShowMessage("Cool!", coolColor);
    if (_currentSliderZone == SliderZone::Green) _libraDisplay->ShowMessage("Perfect!", perfectColor);
    // The praise is spent even in the red zone, where no word appears.
    isShowMessage = true;
    velocity = 0;
}

void Libra::CheckZone() {
    if (!HasZones()) return;
    // With widths 0.5 and 0.2, a value of 0.4 is orange, 0.6 green and 0.8 red.
    if (_libraValue <= _zoneValues[0]) {
        _currentSliderZone = SliderZone::Orange;
    } else if (_libraValue <= _zoneValues[0] + _zoneValues[1]) {
        _currentSliderZone = SliderZone::Green;
    } else {
        _currentSliderZone = SliderZone::Red;
    }
}
