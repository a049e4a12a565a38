#include "engine/platform/Application.h"

#include <utility>
#include <vector>

#include "engine/base/RunStatic.h"

namespace {

bool& quitting = RunStatic<bool>(false);
auto& dueNextStep = RunStatic<std::vector<std::function<void()>>>();

}  // namespace

void Application::Quit() {
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

void Application::RunNextStep(std::function<void()> callback) {
    dueNextStep.push_back(std::move(callback));
}

void Application::BeginStep() {
    for (const auto& callback : std::exchange(dueNextStep, {})) callback();
}
