#pragma once

#include "game/core/Singleton.h"

/// A knife model under a name, as a present.
struct PresentKnife {
    Prefab<> knife;
    std::string knifeName;
};

/// Knife models by name. Play takes the selected item of the catalogue instead.
class KnifeDatabaseOld : public Singleton<KnifeDatabaseOld> {
public:
    /// The first of the list when none has that name. Throws when the list is empty.
    const Prefab<>& GetKnife(const std::string& name) const {
        const auto found = std::ranges::find_if(knifes, [&](const Prefab<>& knife) { return knife->name == name; });
        return found != knifes.end() ? *found : knifes.at(0);
    }

    std::vector<Prefab<>> knifes;

protected:
    void Setup() override { Self().KeepAcrossLoads(); }
};
