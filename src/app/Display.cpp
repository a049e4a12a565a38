/*
 * Ties the renderer's lifetime to a window. The window is a member, so it is open before the
 * renderer starts and closes only after the renderer has stopped. A minimised window gets neither
 * a drawing nor a swap.
 */
#include "app/Display.h"

#include "engine/console/Console.h"

Display::Display(Window::Kind kind, int width, int height) : window(kind, width, height) {
    Graphics::Start();
}

Display::~Display() {
    Graphics::Stop();
}

void Display::Draw(Graphics::Unready unready) {
    Graphics::DrawFrame(unready, Console::Draw);
}

void Display::Show() {
    if (window.IsMinimized()) return;
    Draw(Graphics::Unready::Skip);
    Graphics::Present();
    window.Swap();
}
