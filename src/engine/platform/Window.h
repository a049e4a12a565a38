#pragma once

#include <memory>

struct SDL_Window;

/// A window with a current GL ES 3 context. There is one at a time.
class Window {
public:
    enum class Kind {
        OnDisplay,
        Offscreen,  ///< Needs no display and gets no events: it is only there for its context.
    };

    /// Throws `StartupError` when there is no display or no GL ES 3.
    Window(Kind kind, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands what has happened since the last call to `Input`, `Screen` and `Application`.
    void PumpEvents();
    /// Shows the back buffer.
    void Swap();
    bool IsMinimized() const;

private:
    /// Ends SDL after the window has gone, also when the constructor throws.
    struct Library {
        explicit Library(Kind kind);
        ~Library();
    } library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<class WindowEvents> events;
};
