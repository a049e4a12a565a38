#pragma once

#include "engine/flow/Event.h"

/// The running program, as the game sees it.
namespace Application {

/// Raised with false when the window loses the focus, and with true when it has it again.
Event<bool>& OnFocus();
/// Raised with true when the game goes into the background, and with false when it is back. What the handlers save
/// is committed at once, because a game in the background may be ended without warning.
Event<bool>& OnPause();
/// Raised once when the game ends, while the scene is still whole.
Event<>& OnQuit();

/// Ends the program after the present step.
void Quit();
bool IsQuitting();

/// Calls back at the beginning of the next step, whatever becomes of the scene.
void RunNextStep(Action callback);

// For the window and the engine

void SetFocused(bool focused);
void SetPaused(bool paused);
/// Runs the callbacks that are due.
void BeginStep();

}  // namespace Application
