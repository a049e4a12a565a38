/*
 * Makes texts that take their words from a string key: labels and titles are built empty, then
 * `Localize` adds the component that holds the key to the same node.
 */
#include "content/core/ui/Controls.h"

LocalizationText& Ui::Localize(UiText& text, std::string key) {
    auto& localization = text.Self().Add<LocalizationText>();
    localization.SetKey(std::move(key));
    return localization;
}

LocalizationText& Ui::LocalLabel(AnyNode parent, const Place& place, std::string key, float size, Color color) {
    return Localize(Label(parent, place, "", size, color), std::move(key));
}

LocalizationText& Ui::LocalTitle(AnyNode parent, const Place& place, std::string key, float size, Color color) {
    return Localize(Title(parent, place, "", size, color), std::move(key));
}
