/*
 * Wraps the SDL calls for rumble, clipboard and browser, and asks before each whether there is a
 * desktop. Without one, rumble does nothing, the clipboard is a string in memory, and opening an
 * address is only logged.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/platform/Application.h"

namespace {

bool& networkReachable = RunStatic<bool>(true);
std::string& ownClipboard = RunStatic<std::string>();

/// Only a window on a display starts the game pads; the offscreen context does not.
bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

Uint16 MotorSpeed(float fraction) {
    // Clamping comes first because a value outside the range of Uint16 must not be cast to it.
    return Uint16(std::clamp(fraction, 0.f, 1.f) * SDL_MAX_UINT16);
}

}  // namespace

bool Device::IsNetworkReachable() {
    return networkReachable;
}

void Device::SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void Device::Rumble(float intensity, float sharpness, float seconds) {
    if (!HasDesktop()) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // SDL finds a controller by instance only if it has been opened, so other joysticks give
        // null and are skipped.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index))) {
            // Sharpness divides the intensity between the low-frequency motor, which comes first,
            // and the high-frequency one. Intensity 0.8 with sharpness 0.25 gives 0.6 and 0.2.
            SDL_GameControllerRumble(pad, MotorSpeed(intensity * (1 - sharpness)), MotorSpeed(intensity * sharpness),
                                     Uint32(std::max(seconds, 0.f) * 1000));
        }
    }
}

void Device::StopRumble() {
    Rumble(0, 0, 0);
}

void Device::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Device::Clipboard() {
    if (!HasDesktop()) return ownClipboard;
    // SDL allocates the text, so it must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not opening \"{}\": it is not a web address", url);
        return false;
    }
    Log::Info("Open {}", url);
    // Without a desktop the call is skipped and the result is still true.
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Device::RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) {
    // The answer waits for the next step, so the callback never runs inside this call.
    Application::RunNextStep([onAnswer] { onAnswer({"", false, "this device has no advertising identifier"}); });
}
