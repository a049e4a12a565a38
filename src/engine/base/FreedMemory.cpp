/*
 * Asks glibc to return free heap memory to the system; with other C libraries it does nothing.
 */
#include "engine/base/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void FreedMemory::GiveBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
