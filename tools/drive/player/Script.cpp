/*
 * Keeps the one registry of scripts. Constructing a `PhaseScript`, `ScreenScript` or `PopupScript`
 * adds an entry; the `Find` functions look up an exact name, and `FindUp` asks the popups in turn
 * whether they are up.
 */
#include "drive/player/Script.h"

#include <map>
#include <stdexcept>

namespace {

using NamedScripts = std::map<std::string, Script>;

struct Popup {
    std::function<bool()> isUp;
    Script script;
};

struct Scripts {
    NamedScripts phases, screens;
    // Sorted from the highest layer down, so `FindUp` can stop at the first that is up. Equal
    // layers keep the order in which they were added.
    std::multimap<int, Popup, std::greater<>> popups;
};

// Built on the first call, so static objects in other files can register in whatever order they
// are initialised.
Scripts& Registered() {
    static Scripts scripts;
    return scripts;
}

void Add(NamedScripts& scripts, const std::string& name, Script script) {
    if (!scripts.emplace(name, std::move(script)).second) throw std::logic_error("Two player scripts for " + name);
}

const Script* FindIn(const NamedScripts& scripts, const std::string& name) {
    const auto found = scripts.find(name);
    return found == scripts.end() ? nullptr : &found->second;
}

}  // namespace

PhaseScript::PhaseScript(const std::string& descriptor, Script script) {
    Add(Registered().phases, descriptor, std::move(script));
}

const Script* PhaseScript::Find(const std::string& descriptor) {
    return FindIn(Registered().phases, descriptor);
}

ScreenScript::ScreenScript(const std::string& screen, Script script) {
    Add(Registered().screens, screen, std::move(script));
}

const Script* ScreenScript::Find(const std::string& screen) {
    return FindIn(Registered().screens, screen);
}

PopupScript::PopupScript(std::function<bool()> isUp, Script script, int layer) {
    Registered().popups.emplace(layer, Popup{std::move(isUp), std::move(script)});
}

const Script* PopupScript::FindUp() {
    for (const auto& [layer, popup] : Registered().popups) {
        if (popup.isUp()) return &popup.script;
    }
    return nullptr;
}
