/*
 * Looks up a pulse's intensity, sharpness and length by its kind, sends them to the device and
 * then tells the listeners of the event.
 */
#include "game/core/haptics/Haptics.h"

#include "engine/platform/Device.h"

namespace {

struct Pulse {
    float intensity;
    float sharpness;
    float seconds;
};

/// In the order of `HapticTypes`.
constexpr std::array<Pulse, size_t(HapticTypes::None)> Pulses = {{
    {0.25f, 0.9f, 0.02f},  // Selection
    {0.6f, 0.7f, 0.12f},   // Success
    {0.7f, 0.4f, 0.15f},   // Warning
    {0.9f, 0.2f, 0.22f},   // Failure
    {0.35f, 0.7f, 0.03f},  // LightImpact
    {0.6f, 0.5f, 0.05f},   // MediumImpact
    {1, 0.3f, 0.08f},      // HeavyImpact
    {0.8f, 1, 0.03f},      // RigidImpact
    {0.4f, 0.1f, 0.07f},   // SoftImpact
}};

}  // namespace

void Haptics::Play(HapticTypes type) {
    // None is also the size of the table and has no row, so the lookup below would throw for it.
    if (type == HapticTypes::None) return;
    const Pulse& pulse = Pulses.at(size_t(type));
    Device::Rumble(pulse.intensity, pulse.sharpness, pulse.seconds);
    OnPlayed().Raise(type);
}

Event<HapticTypes>& Haptics::OnPlayed() {
    static auto& event = RunStatic<Event<HapticTypes>>();
    return event;
}
