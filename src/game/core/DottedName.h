#pragma once

#include "engine/Core.h"

/// A type's full name as logs and node names give it, such as "Idle.IdleModel".
inline std::string DottedName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}
