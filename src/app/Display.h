#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

/// A window with the renderer started on it.
class Display {
public:
    /// Throws when there is no display or no GL ES 3.
    Display(Window::Kind kind, int width, int height);
    ~Display();

    /// Draws the present moment, with the console over it, off screen.
    void Draw(Graphics::Unready unready);
    /// Draws what is ready and puts it in the window.
    void Show();

    Window window;
};
