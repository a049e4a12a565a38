#pragma once

#include "engine/flow/Task.h"

/// Runs the started tasks, in the order they were started. Components use `StartTask` instead.
namespace Tasks {

/// Runs a task to its first wait, and on from there for as long as `host` lives.
TaskHandle Start(Owner host, Task task);
void StopAll(Owner host);

/// For the engine: resumes the tasks whose wait is over.
void Step();
void StepEndOfFrame();
void StopEverything();

}  // namespace Tasks
