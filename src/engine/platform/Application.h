#pragma once

#include <functional>

/// The running program, as the game sees it.
namespace Application {

/// Ends the program after the present step.
void Quit();
bool IsQuitting();

/// Calls back at the beginning of the next step, whatever becomes of the scene.
void RunNextStep(std::function<void()> callback);
/// Runs the callbacks that are due.
void BeginStep();

}  // namespace Application
