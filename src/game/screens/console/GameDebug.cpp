/*
 * Flips the console's visibility on touch or key input polled at each update. isShow follows the
 * console's own notifications, so a change made elsewhere is taken into account.
 */
#include "game/screens/console/GameDebug.h"

#include "engine/console/Console.h"
#include "engine/platform/Input.h"

namespace {

constexpr int Fingers = 3;
constexpr double SwitchSeconds = 1;

}  // namespace

void GameDebug::OnEnable() {
    isShow = Console::IsVisible();
    Console::VisibilityChanged().Subscribe(this, [this](bool visible) { isShow = visible; });
}

void GameDebug::OnDisable() {
    Console::VisibilityChanged().Unsubscribe(this);
}

void GameDebug::OnUpdate() {
    // Fingers held down would otherwise flip the console at every update; this limits them to one
    // flip a second.
    if (Time::RealNow() - lastSwitchTime < SwitchSeconds) return;
    if (Input::TouchCount() < Fingers && !Input::KeyHeld(Key::C)) return;
    lastSwitchTime = Time::RealNow();
    Console::SetVisible(!isShow);
}
