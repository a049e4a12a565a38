#pragma once

#include "engine/physics/ContactListeners.h"

class Material;
class SoupFill;
struct SoupSubstanceData;

/// The surface of the soup. Whatever strikes it starts a ring wave and a splash, and pieces that fall in float.
class WaterCollision : public Component, public TriggerListener {
public:
    static constexpr int WaveSlots = 8;
    /// Multiplies the amplitude of a new wave.
    static inline float& magnitudeDivider = RunStatic<float>(3.f);
    /// The scale of a splash for each unit of strength.
    static inline float& PSSize = RunStatic<float>(0.15f);

    /// Ignored when it follows the last wave very closely.
    void DoWave(Vec3 position, float strength);
    void SetSoupData(const SoupSubstanceData& soupSubstanceData);
    void OnTriggerEnter(Collider& other) override;

    /// How much a wave's radius grows in a step.
    float speedWaveSpread = 0.05f;
    Ref<SoupFill> soupFill;
    /// For each slot: the amplitude as last read from the material, the point of impact (x, z) and the radius.
    std::array<float, WaveSlots> waveAmplitude{};
    std::array<Vec2, WaveSlots> impactPos{};
    std::array<float, WaveSlots> distance{};

private:
    void OnUpdate() override;
    void Splash(Vec3 position, float strength);
    Material& Surface() const;

    /// The slot of the latest wave, from 1.
    int waveNumber = 0;
    /// The real time until which no wave starts.
    double restUntil = 0;
    float waterResistance = 0;
    std::vector<Prefab<>> waterPS;
};
