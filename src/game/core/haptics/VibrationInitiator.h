#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/haptics/HapticTypes.h"
#include "game/rolling/IngredientTypes.h"

/// The game's haptics: single pulses, short series, and a rolling vibration while the finger is down.
/// Nothing plays unless the service is active and the player has haptics on.
class VibrationInitiator : public Singleton<VibrationInitiator> {
public:
    struct VibrationPallete {
        IngredientTypes ingredientType = IngredientTypes::None;
        float intensity = 0.45f;
        float sharpness = 0.8f;
    };

    /// Each of these four is one pulse of `_hapticType`, which has a strength of its own.
    void Vibrate();
    void Vibrate(float intensity, float sharpness);
    void QuickVibrate();
    void QuickVibrate(float intensity, float sharpness);
    void VibrateByType(HapticTypes type);
    /// `amount` quick pulses, `delay` seconds apart. Ignored while another series runs.
    void AmountOfQuickVibrate(int amount, float delay);

    /// Takes the ingredient's palette entry, if it has one, and starts the rolling vibration if the finger is down.
    void UpdateVibrationByType(IngredientTypes ingredientType);
    /// Sets the pace of the rolling vibration to speed stage `x`, and restarts it if the finger is down.
    void UpdateVibrationByX(int x);
    void InitiateVibration();
    void StopVibration();
    /// Seconds between rolling pulses at stage `x`; any stage but 1 to 3 counts as 4.
    float GetFrameDelay(int x) const;

    std::vector<VibrationPallete>& VibrationPalletes() { return vibrationTypes; }
    void UpdateIntensityOfIngredient(VibrationPallete& pallete, float value) { pallete.intensity = value; }
    void UpdateSharpnessOfIngredient(VibrationPallete& pallete, float value) { pallete.sharpness = value; }

    bool isActive = false;
    bool isOnAndroidEnabled = true;
    /// Allows the rolling vibration.
    bool androidRollingVibration = false;
    float _sharpness = 0.8f;
    float _intensity = 0.45f;
    HapticTypes _hapticType = HapticTypes::LightImpact;
    /// Frames between rolling pulses at each speed stage.
    unsigned _x1AndroidFrameDelay = 9;
    unsigned _x2AndroidFrameDelay = 7;
    unsigned _x3AndroidFrameDelay = 5;
    unsigned _x4AndroidFrameDelay = 3;
    std::vector<VibrationPallete> vibrationTypes;
    IngredientTypes currentIngredient = IngredientTypes::None;

protected:
    void Setup() override {}

private:
    bool MayPulse() const;
    bool MayRoll() const { return androidRollingVibration && MayPulse(); }
    Task Roll();
    Task PulseSeries(int amount, float delay);

    int _currentX = 0;
    TaskHandle rolling;
    TaskHandle series;
};
