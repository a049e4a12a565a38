/*
 * Turns a key into the text of a label by fetching its message, filling in the values and
 * converting line breaks. A label refreshes when its key or values change, when it is enabled and
 * when the language event is raised.
 */
#include "game/core/controls/LocalizationText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/ui/UiText.h"
#include "sdk/MoxKit.h"

namespace {

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    try {
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& error) {
        Log::Warning("Cannot format \"{}\": {}", text, error.what());
        return text;
    }
}

}  // namespace

std::string LocalizationText::Translate(const std::string& key, const std::vector<std::string>& values) {
    return MoxKit::hasMessage(key) ? Format(MoxKit::message(key), values) : "";
}

std::string LocalizationText::Format(const std::string& pattern, const std::vector<std::string>& values) {
    // Without values the formatter is skipped, so braces in the pattern stay as they are.
    std::string text = values.empty() ? pattern : FillIn(pattern, values);
    // Looks for a backslash followed by the letter n, not for a real line feed.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "<br>");
    return text;
}

UiText& LocalizationText::Label() const {
    return Self().Require<UiText>();
}

void LocalizationText::SetKey(std::string newKey) {
    key = std::move(newKey);
    UpdateText();
}

void LocalizationText::UpdateText() {
    if (UiText* label = Self().Get<UiText>()) label->SetText(Translate(key, values));
}

void LocalizationText::OnEnable() {
    // The language may have changed while the label was disabled and unsubscribed.
    UpdateText();
    LocalizationWraper::OnChangeLanguage.Subscribe(this, [this] { UpdateText(); });
}
