#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// A titled group of controls on a console page. Each `Add` returns the category, for chaining.
class ConsoleCategory {
public:
    enum class Icon { None, Left, Right };
    /// What a number input stores when its text does not parse.
    enum class Unparsable { Keep, StoreZero };

    struct Text {
        std::string label;
    };
    struct Button {
        std::string label;
        std::function<void()> onClick;
        Icon icon = Icon::None;
    };
    struct Checkbox {
        std::string label;
        bool checked = false;
        std::function<void(bool)> onToggle;
    };
    struct Dropdown {
        std::string label;
        std::vector<std::string> options;
        std::string selected;
        std::function<void(const std::string&)> onChoose;
    };
    struct TextInput {
        std::string label;
        std::string text;
        std::function<void(const std::string&)> onSubmit;
    };
    using Control = std::variant<Text, Button, Checkbox, Dropdown, TextInput>;

    ConsoleCategory& AddText(std::string text);
    ConsoleCategory& AddButton(std::string label, std::function<void()> onClick, Icon icon = Icon::None);
    ConsoleCategory& AddCheckbox(std::string label, bool checked, std::function<void(bool)> onToggle);
    ConsoleCategory& AddDropdown(std::string label, std::vector<std::string> options, std::string selected,
                                 std::function<void(const std::string&)> onChoose);
    ConsoleCategory& AddInput(std::string label, std::string text, std::function<void(const std::string&)> onSubmit);
    /// An input that shows a tuning value and writes to it. The value must outlive the page.
    ConsoleCategory& AddNumber(std::string label, float& value, Unparsable unparsable = Unparsable::Keep);
    ConsoleCategory& AddNumber(std::string label, int& value, Unparsable unparsable = Unparsable::Keep);

    /// Works a control as a person would: clicks a button, toggles a checkbox, or enters the text in
    /// an input or a dropdown.
    static void Operate(Control& control, const std::string& text);

    std::string title;
    std::vector<Control> controls;
};

/// One page of the developer console. A control's callback may rebuild the page that it is on.
class ConsolePage {
public:
    virtual ~ConsolePage() = default;

    /// The reference stays good until the category is removed.
    ConsoleCategory& AddCategory(std::string title);
    /// Does nothing for null.
    void RemoveCategory(const ConsoleCategory* category);
    const std::vector<std::unique_ptr<ConsoleCategory>>& Categories() const { return categories; }

    /// Works the first control with this label. False when there is none.
    bool Operate(const std::string& label, const std::string& text = {});

private:
    std::vector<std::unique_ptr<ConsoleCategory>> categories;
};
