#pragma once

#include "content/kit/ui/Ui.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/LocalizationText.h"

/// The interface kit's texts and buttons, with their words taken from `data/strings` by key.
namespace Ui {

/// Makes any text show the string of a key.
LocalizationText& Localize(UiText& text, std::string key);
LocalizationText& LocalLabel(AnyNode parent, const Place& place, std::string key, float size = 48,
                             Color color = UiColor::Ink);
/// Outlined.
LocalizationText& LocalTitle(AnyNode parent, const Place& place, std::string key, float size = 80,
                             Color color = Color::White);

/// A chunky button. For one with only an icon, use `IconButton<CustomButton>`.
template <class T = CustomButton>
T& GameButton(AnyNode parent, std::string name, const Place& place, Tone tone, const std::string& key,
              std::string_view icon = {}) {
    // The key stands in for the text until that is fetched, so that the face makes room for one.
    T& button = Button<T>(parent, std::move(name), place, tone, key, icon);
    Localize(TextOf(button), key);
    return button;
}

/// Only an outlined text, as for "No, thanks".
template <class T = CustomButton>
T& GameLink(AnyNode parent, std::string name, const Place& place, const std::string& key) {
    T& button = Link<T>(parent, std::move(name), place, key);
    Localize(TextOf(button), key);
    return button;
}

}  // namespace Ui
