#pragma once

#include "engine/base/TypeName.h"
#include "game/core/data/DataReader.h"

/// The classes derived from `Base` that data files may name. A class goes by its own name, without its namespace.
template <class Base>
class KindRegistry {
public:
    template <class Kind>
    static void Add() {
        const std::string name = TypeName(typeid(Kind));
        makers[name.substr(name.rfind(':') + 1)] = [] { return std::make_unique<Kind>(); };
    }

    /// A new object of the class that the text names. Fails when no such class was added.
    static std::unique_ptr<Base> Make(const DataReader& kind) {
        const auto maker = makers.find(kind.Text());
        if (maker == makers.end()) kind.Fail(fmt::format("\"{}\" is not a registered kind", kind.Text()));
        return maker->second();
    }

private:
    using Makers = std::map<std::string, std::function<std::unique_ptr<Base>()>>;
    static inline Makers& makers = RunStatic<Makers>();
};
