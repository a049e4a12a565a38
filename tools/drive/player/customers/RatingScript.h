#pragma once

class Hand;

/// Swipes every rating emoji that can be caught now; returns at once when there is none.
void CatchRatingEmojis(Hand& hand);
