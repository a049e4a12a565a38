#include "game/core/Singleton.h"

#include "engine/base/TypeName.h"

std::string SingletonNodeName(const std::type_info& manager) {
    std::string name = TypeName(manager);
    for (size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
    return fmt::format("[{}]", name);
}
