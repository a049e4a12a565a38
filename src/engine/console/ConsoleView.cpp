/*
 * Lays out the console as one full-screen ImGui window, with a back button, a tab for the commands
 * or the page, and a tab for the log. Each `ShowControl` draws one kind of control and answers an
 * `Entry` when the player worked it. Nothing is carried out during layout: `ShowPage` and
 * `ShowCommands` just store an `Action`, which `Show` returns. There is room for one action, and a
 * later one replaces an earlier one.
 */
#include "engine/console/ConsoleView.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/console/Console.h"
#include "engine/platform/Input.h"

namespace {

/// Set when a control was worked: the text that was entered or chosen, if it takes one.
using Entry = std::optional<std::string>;

const ImVec4 TitleColor{1, 0.82f, 0.25f, 1}, ErrorColor{1, 0.5f, 0.45f, 1};
const ImVec2 FullWidth{-1, 0};
constexpr float LabelWidthShare = 0.52f;

void ShowLabel(const std::string& label) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine(ImGui::GetWindowWidth() * LabelWidthShare);
    ImGui::SetNextItemWidth(-1);
}

Entry ShowControl(ConsoleCategory::Text& text) {
    ImGui::TextWrapped("%s", text.label.c_str());
    return {};
}

Entry ShowControl(ConsoleCategory::Button& button) {
    std::string caption = button.label;
    if (button.icon == ConsoleCategory::Icon::Left) caption = "<  " + caption;
    if (button.icon == ConsoleCategory::Icon::Right) caption += "  >";
    // An empty string still counts as an entry, which tells a click from no click.
    return ImGui::Button(caption.c_str(), FullWidth) ? Entry("") : Entry();
}

Entry ShowControl(ConsoleCategory::Checkbox& checkbox) {
    // ImGui flips a copy, because `Operate` flips the real state later; passing the field itself
    // would flip it twice.
    bool checked = checkbox.checked;
    return ImGui::Checkbox(checkbox.label.c_str(), &checked) ? Entry("") : Entry();
}

Entry ShowControl(ConsoleCategory::Dropdown& dropdown) {
    ShowLabel(dropdown.label);
    if (!ImGui::BeginCombo("##choice", dropdown.selected.c_str())) return {};
    Entry chosen;
    for (const std::string& option : dropdown.options) {
        if (ImGui::Selectable(option.c_str(), option == dropdown.selected)) chosen = option;
    }
    ImGui::EndCombo();
    return chosen;
}

Entry ShowControl(ConsoleCategory::TextInput& input) {
    ShowLabel(input.label);
    ImGui::InputText("##text", &input.text, ImGuiInputTextFlags_AutoSelectAll);
    // `input.text` changes with the typing, but it is submitted once, when the field is left after
    // an edit.
    return ImGui::IsItemDeactivatedAfterEdit() ? Entry(input.text) : Entry();
}

void ShowPage(const ConsolePage& page, Action& action) {
    for (const auto& category : page.Categories()) {
        ImGui::TextColored(TitleColor, "%s", category->title.c_str());
        for (ConsoleCategory::Control& control : category->controls) {
            // The address tells apart controls with equal labels, and the fixed "##choice" and
            // "##text" ids.
            ImGui::PushID(&control);
            if (const Entry entry = std::visit([](auto& kind) { return ShowControl(kind); }, control)) {
                // The action refers to the control itself, so it has to run before the page
                // changes.
                action = [&control, entry] { ConsoleCategory::Operate(control, *entry); };
            }
            ImGui::PopID();
        }
        ImGui::Separator();
    }
}

void ShowCommands(const std::vector<std::string>& commands, Action& action) {
    for (const std::string& name : commands) {
        if (ImGui::Button(name.c_str(), FullWidth)) action = [name] { Console::Run(name); };
    }
}

void ShowLog(const std::vector<RecentLog::Line>& lines) {
    ImGui::SetWindowFontScale(0.8f);
    ImGui::PushTextWrapPos();
    for (const RecentLog::Line& line : lines) {
        ImVec4 color = ImGui::GetStyleColorVec4(ImGuiCol_Text);
        if (line.level != Log::Level::Info) color = line.level == Log::Level::Error ? ErrorColor : TitleColor;
        ImGui::TextColored(color, "%s", line.text.c_str());
    }
    ImGui::PopTextWrapPos();
    // Follows new lines only while the view is already at the bottom, so that scrolling up to read
    // is not undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void ShowTab(const char* name, const std::function<void()>& showContent) {
    if (!ImGui::BeginTabItem(name)) return;
    // The child scrolls by itself, which keeps the back button and the tabs in place.
    ImGui::BeginChild("content");
    showContent();
    ImGui::EndChild();
    ImGui::EndTabItem();
}

}  // namespace

Action ConsoleView::Show() const {
    Action action;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // While a text field is active, Escape belongs to the field and does not go back.
    const bool backKey = Input::KeyPressed(Key::Escape, InputLayer::Console) && !ImGui::GetIO().WantTextInput;
    if (ImGui::Button(page ? "<  Back" : "Close", FullWidth) || backKey) action = goBack;
    if (ImGui::BeginTabBar("tabs")) {
        ShowTab("Commands", [&] { page ? ShowPage(*page, action) : ShowCommands(commands, action); });
        ShowTab("Log", [&] { ShowLog(log); });
        ImGui::EndTabBar();
    }
    ImGui::End();
    return action;
}
