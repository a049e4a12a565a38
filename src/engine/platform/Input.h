#pragma once

#include <string>

#include "engine/math/Vec2.h"

enum class Key { Escape, F1, C, Enter, Backspace, Delete, Left, Right, Count };

/// Who is listening, lowest first. A layer that captures the input hides it from those below.
enum class InputLayer { Game, Interface, Console, Count };

/// The mouse, or the first finger, during one step: it is pressed, moved or released, never two of
/// them. Positions are reference pixels (1080x1920) from the bottom left of the play area, y up.
struct PointerState {
    Vec2 position;
    Vec2 delta;  ///< All movement of this step, merged. Zero in the step of a press.
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// The pointer and the keys. The window and the driver post events; each step takes its share.
namespace Input {

const PointerState& Pointer(InputLayer layer = InputLayer::Game);
/// Fingers on the screen. The mouse is not a finger.
int TouchCount();
/// True in the one step in which the key went down.
bool KeyPressed(Key key, InputLayer layer = InputLayer::Game);
/// Not hidden by a capture, so that the key that opens the console also closes it.
bool KeyHeld(Key key);
/// What was typed in this step, as UTF-8.
const std::string& TypedText();
/// Notches that the mouse wheel turned in this step; away from the player is positive.
float Wheel();

/// While a layer captures, those below see no presses, and a pointer that they hold is released.
void SetCaptured(InputLayer layer, bool captured);

void PostPointerDown(Vec2 position);
void PostPointerMove(Vec2 position);
void PostPointerUp();
void PostKey(Key key, bool down);
void PostText(const std::string& text);
void PostWheel(float notches);
void PostTouchCount(int count);

/// Shares the posted movement between the next steps, so that a slow display still drags smoothly.
void SpreadOver(int steps);
/// Makes the posted events the state of the step that begins.
void BeginStep();

}  // namespace Input
