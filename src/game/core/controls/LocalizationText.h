#pragma once

#include "engine/Core.h"

class UiText;

struct LocalizationWraper {
    /// Makes every enabled label fetch its text again.
    static inline Event<>& OnChangeLanguage = RunStatic<Event<>>();
};

/// Puts the string of a key on its node's text. A key without a string blanks it.
class LocalizationText : public Component {
public:
    UiText& Label() const;
    void SetKey(std::string newKey);
    /// Gives the values for the string's "{0}", "{1}" and so on.
    template <class... Values>
    void SetContext(const Values&... newValues) {
        values = {fmt::format("{}", newValues)...};
        UpdateText();
    }
    void UpdateText();

    /// The string of a key as a label shows it.
    static std::string Translate(const std::string& key, const std::vector<std::string>& values = {});
    /// Fills in the values and the line breaks. Placeholders that do not fit are logged and left as they are.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& values);

    std::string key;

protected:
    void OnEnable() override;
    void OnStart() override { UpdateText(); }
    void OnDisable() override { LocalizationWraper::OnChangeLanguage.Unsubscribe(this); }

private:
    std::vector<std::string> values;
};
