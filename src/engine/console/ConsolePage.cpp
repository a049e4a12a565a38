/*
 * Fills pages with titled groups of controls and works those controls on request. A control is a
 * variant that holds a label and whatever state and callback its kind needs.
 * `ConsoleCategory::Operate` picks the `Work` overload for the kind, which updates the state first
 * and then runs the callback. Numbers are ordinary text inputs whose callback parses the text and
 * writes to the caller's variable.
 */
#include "engine/console/ConsolePage.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    // `std::from_chars` accepts neither spaces nor a plus sign in front, so both go first. If
    // nothing else is there, `npos` is cut down to the length and the text becomes empty, which
    // then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so "12px" fails, and so does "3.5" for an int.
    // `from_chars` accepts "inf" and "nan" for a float, hence the last test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template <typename Number>
auto StoreInto(Number& value, ConsoleCategory::Unparsable unparsable) {
    return [&value, unparsable](const std::string& text) {
        const bool keep = unparsable == ConsoleCategory::Unparsable::Keep;
        value = Parse<Number>(text).value_or(keep ? value : Number{});
    };
}

// Each callback is copied before it runs, because it may remove its own control.

void Work(ConsoleCategory::Text&, const std::string&) {}

void Work(ConsoleCategory::Button& button, const std::string&) {
    const auto onClick = button.onClick;
    onClick();
}

void Work(ConsoleCategory::Checkbox& checkbox, const std::string&) {
    const auto onToggle = checkbox.onToggle;
    checkbox.checked = !checkbox.checked;
    onToggle(bool{checkbox.checked});
}

void Work(ConsoleCategory::Dropdown& dropdown, const std::string& text) {
    const auto onChoose = dropdown.onChoose;
    dropdown.selected = text;
    // Passes the caller's `text` and not `dropdown.selected`, which is gone if the callback
    // removes this control.
    onChoose(text);
}

void Work(ConsoleCategory::TextInput& input, const std::string& text) {
    const auto onSubmit = input.onSubmit;
    input.text = text;
    onSubmit(text);
}

}  // namespace

ConsoleCategory& ConsoleCategory::AddText(std::string text) {
    controls.emplace_back(Text{std::move(text)});
    return *this;
}

ConsoleCategory& ConsoleCategory::AddButton(std::string label, std::function<void()> onClick, Icon icon) {
    controls.emplace_back(Button{std::move(label), std::move(onClick), icon});
    return *this;
}

ConsoleCategory& ConsoleCategory::AddCheckbox(std::string label, bool checked, std::function<void(bool)> onToggle) {
    controls.emplace_back(Checkbox{std::move(label), checked, std::move(onToggle)});
    return *this;
}

ConsoleCategory& ConsoleCategory::AddDropdown(std::string label, std::vector<std::string> options, std::string selected,
                                              std::function<void(const std::string&)> onChoose) {
    controls.emplace_back(Dropdown{std::move(label), std::move(options), std::move(selected), std::move(onChoose)});
    return *this;
}

ConsoleCategory& ConsoleCategory::AddInput(std::string label, std::string text,
                                           std::function<void(const std::string&)> onSubmit) {
    controls.emplace_back(TextInput{std::move(label), std::move(text), std::move(onSubmit)});
    return *this;
}

ConsoleCategory& ConsoleCategory::AddNumber(std::string label, float& value, Unparsable unparsable) {
    // The text is the number as it was when the input was added; later changes to `value` from
    // elsewhere do not show in it.
    return AddInput(std::move(label), fmt::to_string(value), StoreInto(value, unparsable));
}

ConsoleCategory& ConsoleCategory::AddNumber(std::string label, int& value, Unparsable unparsable) {
    return AddInput(std::move(label), fmt::to_string(value), StoreInto(value, unparsable));
}

void ConsoleCategory::Operate(Control& control, const std::string& text) {
    std::visit([&](auto& kind) { Work(kind, text); }, control);
}

ConsoleCategory& ConsolePage::AddCategory(std::string title) {
    // Held by pointer, so that a category keeps its address when the vector grows.
    categories.push_back(std::make_unique<ConsoleCategory>());
    categories.back()->title = std::move(title);
    return *categories.back();
}

void ConsolePage::RemoveCategory(const ConsoleCategory* category) {
    std::erase_if(categories, [category](const auto& kept) { return kept.get() == category; });
}

bool ConsolePage::Operate(const std::string& label, const std::string& text) {
    for (const auto& category : categories) {
        for (ConsoleCategory::Control& control : category->controls) {
            if (std::visit([&](const auto& kind) { return kind.label == label; }, control)) {
                // The callback may have changed the lists being walked, so the loops must end
                // right after it.
                ConsoleCategory::Operate(control, text);
                return true;
            }
        }
    }
    return false;
}
