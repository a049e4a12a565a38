#pragma once

/// The C library keeps freed memory for later use. Giving it back makes what the game holds follow what it uses, for
/// a few milliseconds, so call it where a step may take long: after a level is loaded, or when much was let go.
namespace FreedMemory {

void GiveBack();

}  // namespace FreedMemory
