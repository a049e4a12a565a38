/*
 * Returns the text of the `ITAMAE_VERSION` macro, fixed at compile time.
 */
#include "engine/base/Version.h"

const char* AppVersion() {
    return ITAMAE_VERSION;
}
