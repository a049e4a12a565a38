/*
 * Reports the use of an empty handle, naming its type.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("used an empty " + TypeName(refType));
}
