/*
 * Drives ring waves on the soup through numbered properties of the surface material. DoWave fills
 * one of eight slots in rotation, and OnUpdate then widens and fades each ring, with the material
 * holding the amplitude between updates. Bodies that enter the trigger make waves, and those with
 * a Substance also start to float, using the resistance last given to SetSoupData.
 */
#include "game/kitchen/soup/WaterCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/kitchen/soup/SoupFill.h"
#include "game/kitchen/soup/Substance.h"

namespace {

constexpr float RestSeconds = 0.05f;
constexpr float StrengthPerSpeed = 0.8f, AmplitudePerStrength = 0.5f;
constexpr float DecayPerStep = 0.98f, FaintestAmplitude = 0.01f;
/// The shader is told offsets in units of which the mesh is this many across.
constexpr float OffsetSpan = 2.5f;

/// The shader counts its slots from 1.
std::string SlotProperty(const char* name, int slot) {
    return name + std::to_string(slot + 1);
}

}  // namespace

void WaterCollision::DoWave(Vec3 position, float strength) {
    // Drops the splash as well as the wave. Without the rest, a cluster of pieces landing together
    // could use up the slots and cut off waves still running.
    if (Time::RealNow() + Time::Tolerance < restUntil) return;
    restUntil = Time::RealNow() + RestSeconds;
    Splash(position, strength);

    // Because waveNumber counts from 1, it is also the index of the next slot. After the eighth
    // wave, 8 % 8 gives slot 0, and the oldest wave is overwritten.
    const int slot = waveNumber % WaveSlots;
    waveNumber = slot + 1;
    waveAmplitude[slot] = distance[slot] = 0;
    impactPos[slot] = position.XZ();
    const Vec2 meshSize = Self().Require<MeshRenderer>().LocalBounds().Size().XZ();
    // On a mesh 5 units wide, a hit 1 unit to the +x side of the centre gives -1 / 5 * 2.5 = -0.5.
    const Vec2 offset = (Self().Position() - position).XZ() / meshSize * OffsetSpan;

    Material& surface = Surface();
    surface.SetFloat(SlotProperty("_xImpact", slot), position.x);
    surface.SetFloat(SlotProperty("_zImpact", slot), position.z);
    surface.SetFloat(SlotProperty("_OffsetX", slot), offset.x);
    surface.SetFloat(SlotProperty("_OffsetZ", slot), offset.y);
    // At a speed of 2 the strength is 1.6, and with the default multiplier of 3 the amplitude is
    // 1.6 * 0.5 * 3 = 2.4.
    surface.SetFloat(SlotProperty("_WaveAmplitude", slot), strength * AmplitudePerStrength * magnitudeDivider);
}

void WaterCollision::Splash(Vec3 position, float strength) {
    if (waterPS.empty()) return;
    Instantiate(Random().Pick(waterPS), position, Quat::Identity, Self()).SetLocalScale(strength * PSSize);
}

void WaterCollision::SetSoupData(const SoupSubstanceData& soupSubstanceData) {
    waterPS = soupSubstanceData.splashPS;
    waterResistance = soupSubstanceData.waterResistance;
}

void WaterCollision::OnTriggerEnter(Collider& other) {
    const Rigidbody* body = other.AttachedBody();
    // A collider without a body has no speed to take a strength from.
    if (!body) return;
    if (auto* piece = body->Self().Get<Substance>()) piece->SimulateSubstanceInWater(waterResistance, *soupFill);
    DoWave(other.Self().Position(), body->Velocity().Length() * StrengthPerSpeed);
}

void WaterCollision::OnUpdate() {
    // The steps below are fixed amounts for each update, not scaled by time, so a pause has to be
    // caught here or the rings would go on spreading.
    if (Time::Delta() == 0) return;
    Material& surface = Surface();
    for (int slot = 0; slot < WaveSlots; ++slot) {
        const std::string amplitudeName = SlotProperty("_WaveAmplitude", slot);
        const float amplitude = waveAmplitude[slot] = surface.GetFloat(amplitudeName);
        const bool isOver = amplitude < FaintestAmplitude;
        // A faded slot goes back to radius 0 and lies idle until DoWave fills it again. An
        // amplitude of 2.4 takes some 270 updates to get there.
        distance[slot] = isOver ? 0 : distance[slot] + speedWaveSpread;
        surface.SetFloat(SlotProperty("_Distance", slot), distance[slot]);
        surface.SetFloat(amplitudeName, isOver ? 0 : amplitude * DecayPerStep);
    }
}

Material& WaterCollision::Surface() const {
    return Self().Require<MeshRenderer>().OwnMaterial();
}
