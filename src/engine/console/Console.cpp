/*
 * Holds the console's commands, its stack of pages and its visibility in one `RunStatic` state,
 * which starts afresh with each reset. While visible, `Update` builds a view of that state, shows
 * it and then carries out the action it returns; `Draw` paints what the layer holds.
 */
#include "engine/console/Console.h"

#include <map>
#include <optional>

#include "engine/base/RunStatic.h"
#include "engine/console/ConsoleView.h"
#include "engine/console/ImGuiLayer.h"
#include "engine/console/RecentLog.h"
#include "engine/platform/Input.h"

namespace {

struct State {
    std::map<std::string, std::unique_ptr<ConsoleCommand>> commands;
    std::vector<std::shared_ptr<ConsolePage>> pages;
    RecentLog log;
    std::optional<ImGuiLayer> layer;  ///< Made when the console is first shown.
    bool visible = false;
    Event<bool> visibilityChanged;
};

State& state = RunStatic<State>();

void GoBack() {
    if (state.pages.empty()) {
        Console::SetVisible(false);
    } else {
        state.pages.pop_back();
    }
}

ConsoleView ViewOfState() {
    ConsoleView view{.commands = {}, .page = Console::CurrentPage(), .log = state.log.Lines(), .goBack = GoBack};
    for (const auto& command : state.commands) view.commands.push_back(command.first);
    return view;
}

}  // namespace

void Console::Register(const std::string& name, std::unique_ptr<ConsoleCommand> command) {
    // The first command under a name stays; a later one is discarded.
    state.commands.try_emplace(name, std::move(command));
}

bool Console::Run(const std::string& name) {
    const auto found = state.commands.find(name);
    if (found == state.commands.end()) return false;
    const size_t pagesBefore = state.pages.size();
    found->second->Execute();
    // A command that leaves the number of pages unchanged has nothing to show, so the console
    // closes.
    if (state.pages.size() == pagesBefore) SetVisible(false);
    return true;
}

void Console::PushPage(std::shared_ptr<ConsolePage> page) {
    state.pages.push_back(std::move(page));
}

ConsolePage* Console::CurrentPage() {
    return state.pages.empty() ? nullptr : state.pages.back().get();
}

void Console::SetVisible(bool visible) {
    // Input capture and the event follow real changes only. The new value is stored first, so
    // listeners already see it.
    if (std::exchange(state.visible, visible) == visible) return;
    Input::SetCaptured(InputLayer::Console, visible);
    state.visibilityChanged.Raise(visible);
}

bool Console::IsVisible() {
    return state.visible;
}

Event<bool>& Console::VisibilityChanged() {
    return state.visibilityChanged;
}

void Console::FollowLog() {
    state.log.Follow();
}

void Console::Update() {
    if (!state.visible) return;
    if (!state.layer) state.layer.emplace();
    state.layer->BeginFrame();
    const std::function<void()> action = ViewOfState().Show();
    state.layer->EndFrame();
    // Runs after the frame has ended, since an action such as `GoBack` may drop the page just
    // shown.
    if (action) action();
}

void Console::Draw(DrawList& list) {
    // The layer exists only after a visible `Update`; until then nothing is drawn.
    if (state.visible && state.layer) state.layer->Draw(list);
}
