#pragma once

#include <functional>
#include <string>

struct AdvertisingId {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

/// The machine around the game. With no window, nothing here reaches outside the process.
namespace Device {

/// A setting, true by default: the game needs no network and never probes for one.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

int MemoryMegabytes();

/// Shakes the game pad, if there is one. Intensity and sharpness are 0 to 1.
void Rumble(float intensity, float sharpness, float seconds);
void StopRumble();

void SetClipboard(const std::string& text);
std::string Clipboard();

/// Hands an http or https address to the browser. Anything else is refused with a warning.
bool OpenUrl(const std::string& url);

/// Answers in a later step. Nobody is tracked here, so the answer is an empty identifier.
void RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer);

}  // namespace Device
