/*
 * Sends single pulses, counted series and a rolling vibration through one check of the switches
 * and the player's setting. The series and the rolling loop are separate tasks, each started only
 * when it is not already running, so they can overlap.
 */
#include "game/core/haptics/VibrationInitiator.h"

#include "engine/platform/Input.h"
#include "game/core/haptics/Haptics.h"
#include "game/core/save/PlayerData.h"

void VibrationInitiator::Vibrate() {
    VibrateByType(_hapticType);
}

void VibrationInitiator::Vibrate(float, float) {
    Vibrate();
}

void VibrationInitiator::QuickVibrate() {
    Vibrate();
}

void VibrationInitiator::QuickVibrate(float, float) {
    Vibrate();
}

void VibrationInitiator::VibrateByType(HapticTypes type) {
    if (MayPulse()) Haptics::Play(type);
}

void VibrationInitiator::AmountOfQuickVibrate(int amount, float delay) {
    if (!series.IsRunning()) series = StartTask(PulseSeries(amount, delay));
}

void VibrationInitiator::UpdateVibrationByType(IngredientTypes ingredientType) {
    if (!MayRoll()) return;
    currentIngredient = ingredientType;
    const auto entry = std::ranges::find(vibrationTypes, ingredientType, &VibrationPallete::ingredientType);
    // An ingredient without an entry leaves the previous intensity and sharpness in place.
    if (entry != vibrationTypes.end()) {
        _intensity = entry->intensity;
        _sharpness = entry->sharpness;
    }
    if (Input::Pointer().held) InitiateVibration();
}

void VibrationInitiator::UpdateVibrationByX(int x) {
    if (!MayRoll()) return;
    // The loop takes its pace only once, at its start, so it has to be stopped for the new stage
    // to count.
    StopVibration();
    _currentX = x;
    if (Input::Pointer().held) InitiateVibration();
}

void VibrationInitiator::InitiateVibration() {
    if (MayRoll() && !rolling.IsRunning()) rolling = StartTask(Roll());
}

void VibrationInitiator::StopVibration() {
    rolling.Stop();
}

float VibrationInitiator::GetFrameDelay(int x) const {
    const std::array slowerStages = {_x1AndroidFrameDelay, _x2AndroidFrameDelay, _x3AndroidFrameDelay};
    const bool isSlower = x >= 1 && x <= std::ssize(slowerStages);
    // Stage 2 with frames of 0.02 seconds gives 7 * 0.02 = 0.14 seconds; stage 5 falls to the last
    // delay, 3 * 0.02 = 0.06.
    return Time::Delta() * float(isSlower ? slowerStages[x - 1] : _x4AndroidFrameDelay);
}

bool VibrationInitiator::MayPulse() const {
    return isActive && isOnAndroidEnabled && PlayerData::Instance().settings.Value().isVibrationEnable;
}

Task VibrationInitiator::Roll() {
    const float pause = GetFrameDelay(_currentX);
    while (true) {
        // Lifting the finger only mutes the loop, which keeps waiting and resumes on the next
        // touch until StopVibration ends it.
        if (Input::Pointer().held) Vibrate();
        co_await Wait(pause);
    }
}

Task VibrationInitiator::PulseSeries(int amount, float delay) {
    for (int pulse = 0; pulse < amount; ++pulse) {
        QuickVibrate();
        co_await Wait(delay);
    }
}
