/*
 * Puts a manager's dotted type name in square brackets.
 */
#include "game/core/Singleton.h"

#include "game/core/DottedName.h"

std::string SingletonNodeName(const std::type_info& manager) {
    return fmt::format("[{}]", DottedName(manager));
}
