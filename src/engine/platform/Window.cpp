/*
 * Starts SDL, creates the window and its GL ES context and, on a display, the object that passes
 * on events. The steps build on each other: hints before SDL starts, GL attributes before the
 * window, the window before its context. Members are destroyed in reverse, so the context goes
 * before the window and SDL ends last.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/DataFiles.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Image.h"

namespace {

constexpr int SmallestWidth = 180, SmallestHeight = 320;
/// The share of the desktop's height that a new window may take, leaving room for its title bar.
constexpr float LargestHeightShare = 0.94f;

/// Left to itself, SDL would fall back on a driver that shows nothing.
std::string DisplayDrivers() {
    // SDL tries the names in this order. With both variables set the list is `x11,wayland,kmsdrm`.
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

void ShrinkToDesktop(int& width, int& height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || height <= desktop.h) return;
    // For 1080x1920 on a desktop with 1080 usable rows, the scale is 1080 * 0.94 / 1920 = 0.529,
    // which gives 571x1015.
    const float scale = desktop.h * LargestHeightShare / height;
    width = int(width * scale);
    height = int(height * scale);
}

void SetIcon(SDL_Window& window) {
    Image icon = Image::FromSvg(DataFiles::Read("icon.svg"));
    // The surface borrows the pixels, so `icon` must outlive it; SDL keeps its own copy for the
    // window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Library::Library(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override beats an SDL_VIDEODRIVER variable in the environment; the plain
        // `SDL_SetHint` below yields to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn SIGINT and SIGTERM into quit events, which nobody reads offscreen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
        // `WindowEvents` handles fingers itself; SDL's made-up mouse events would report each
        // touch twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw StartupError(std::string("no display: ") + SDL_GetError());
    // Game pads are only there to rumble, so failing to start them is no matter.
    if (kind == Kind::OnDisplay) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(Kind kind, int width, int height)
    : library(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has buffers of its own.

    if (kind == Kind::OnDisplay) ShrinkToDesktop(width, height);
    window.reset(SDL_CreateWindow("Itamae", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // A window that could not be created ends here too, as the context is then still null.
    if (!context) throw StartupError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());

    if (kind == Kind::OnDisplay) {
        // A window already shrunk below 180x320 takes its own size as the minimum, so that it is
        // not enlarged again.
        SDL_SetWindowMinimumSize(window.get(), std::min(width, SmallestWidth), std::min(height, SmallestHeight));
        SetIcon(*window);
        SDL_GL_SetSwapInterval(1);
        events = std::make_unique<WindowEvents>(*window);
    }
}

Window::~Window() = default;

void Window::PumpEvents() {
    if (events) events->Pump();
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}
