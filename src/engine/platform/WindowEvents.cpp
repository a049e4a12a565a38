/*
 * Reads the window's sizes once per pump, then drains SDL's queue and posts the events that matter
 * to `Input` or `Application`. Mouse and finger positions both become fractions of the window
 * first, so one conversion serves both. The single pointer is fed by the mouse or by one finger,
 * and while a finger points the mouse is ignored.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"

namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_F1: return Key::F1;
        case SDLK_c: return Key::C;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, and a drag would then never end.
            Input::PostPointerUp();
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        // A minimized window can come back maximized, so that ends the pause as well.
        case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
        default: break;
    }
}

}  // namespace

void WindowEvents::Pump() {
    int width = 0, height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // Both sizes are needed because mouse events count in points. On a display with two pixels per
    // point, x = 270 in a window 540 points wide is the fraction 0.5, which is pixel 540 of 1080.
    sizeInPoints = Vec2(width, height);
    SDL_GL_GetDrawableSize(&window, &width, &height);
    sizeInPixels = Vec2(width, height);
    Screen::SetWindowSize(width, height);

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::PostKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        // `which` is a device index here but an instance id on removal, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        default: break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (pointingFinger) return;
    if (event.type == SDL_MOUSEMOTION) {
        Input::PostPointerMove(ToScreen(Vec2(event.motion.x, event.motion.y) / sizeInPoints));
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::PostPointerDown(ToScreen(Vec2(event.button.x, event.button.y) / sizeInPoints));
    } else {
        Input::PostPointerUp();
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
    const Vec2 position = ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        // A finger becomes the pointer only when no other is down. If A points, B joins and A
        // lifts, B does not take over; the next pointer is a finger that lands after B has gone
        // too.
        if (fingers.empty()) {
            pointingFinger = finger.fingerId;
            Input::PostPointerDown(position);
        }
        fingers.insert(finger.fingerId);
    } else if (event.type == SDL_FINGERUP) {
        if (pointingFinger == finger.fingerId) {
            pointingFinger.reset();
            Input::PostPointerUp();
        }
        fingers.erase(finger.fingerId);
    } else if (pointingFinger == finger.fingerId) {
        Input::PostPointerMove(position);
    }
    // Posted after the set has changed, so that a lifted finger no longer counts.
    Input::PostTouchCount(int(fingers.size()));
}

Vec2 WindowEvents::ToScreen(Vec2 fraction) const {
    return Screen::FromWindow(fraction * sizeInPixels);
}
