#pragma once

#include "game/customers/EmojiShower.h"

/// The emoji and the word that answer a move on the track.
namespace RollFeedback {

void Praise();
void Scold(EmojiShower::Type emoji = EmojiShower::Type::BadSurface);

}  // namespace RollFeedback
