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

    /// The string of a key as a label shows it. One whose placeholders do not fit is logged and left unformatted.
    static std::string Translate(const std::string& key, const std::vector<std::string>& values = {});

    std::string key;

protected:
    void OnEnable() override;
    void OnStart() override { UpdateText(); }
    void OnDisable() override { LocalizationWraper::OnChangeLanguage.Unsubscribe(this); }

private:
    std::vector<std::string> values;
};
