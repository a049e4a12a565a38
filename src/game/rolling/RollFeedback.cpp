/*
 * Pairs an emoji with a good or bad word for each verdict; the emoji appears even when there is no
 * gameplay screen to show the word.
 */
#include "game/rolling/RollFeedback.h"

#include "game/core/screens/UIScreens.h"
#include "game/screens/hud/ScreenGameplay.h"

namespace {

void Show(EmojiShower::Type emoji, ScreenGameplay::WordType word) {
    EmojiShower::Instance().ShowEmoji(emoji, false);
    if (const auto screen = UIScreens::Instance().GetElement<ScreenGameplay>()) screen->ShowWord(word);
}

}  // namespace

void RollFeedback::Praise() {
    Show(EmojiShower::Type::GoodSurface, ScreenGameplay::WordType::Good);
}

void RollFeedback::Scold(EmojiShower::Type emoji) {
    Show(emoji, ScreenGameplay::WordType::Bad);
}
