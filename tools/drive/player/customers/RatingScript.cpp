/*
 * Catches rating emojis by swiping the finger onto them, either when `CatchRatingEmojis` is called
 * or, as a popup, while the tutorial waits for a swipe.
 */
#include "drive/player/customers/RatingScript.h"

#include "drive/player/Script.h"
#include "engine/ui/Canvas.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/rating/FinishEmojiPart.h"
#include "game/customers/rating/WidgetCustomerRating.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"

namespace {

// Null when there are no screens, no such widget, or one that is not running, so callers need a
// single test.
template <class Widget>
Ref<Widget> Shown() {
    const UIScreens* screens = UIScreens::Existing();
    const Ref<Widget> widget = screens ? screens->GetElement<Widget>() : nullptr;
    return widget && widget->IsRunning() ? widget : nullptr;
}

/// An emoji that has grown large enough to be touched, or null.
const FinishEmojiPart* CatchableEmoji() {
    const Ref<WidgetCustomerRating> rating = Shown<WidgetCustomerRating>();
    if (!rating) return nullptr;
    for (const FinishEmojiPart* emoji : rating->Self().GetAllInChildren<FinishEmojiPart>()) {
        if (!emoji->IsEntered() && emoji->Self().LocalScale().x > 0.9f) return emoji;
    }
    return nullptr;
}

bool TutorialWaits() {
    const Ref<WidgetTutorialMoneyCollect> tutorial = Shown<WidgetTutorialMoneyCollect>();
    return tutorial && tutorial->IsReadyToSwipe() && !tutorial->IsInHideProcess();
}

void SwipeOneEmoji(Hand& hand) {
    constexpr Vec2 RunUp{-110, 40};
    const FinishEmojiPart* emoji = CatchableEmoji();
    // Still steps when there is nothing to catch, which gives an emoji time to grow.
    if (!emoji) return hand.Step();
    const Vec2 place = Canvas::WorldToScreen(emoji->Self().Position());
    // The drag ends on the emoji: for one at (600, 900) it runs from (490, 940). The place is read
    // once, before the drag.
    hand.Drag(place + RunUp, place, 0.1f);
}

const PopupScript tutorial(TutorialWaits, SwipeOneEmoji);

}  // namespace

void CatchRatingEmojis(Hand& hand) {
    while (CatchableEmoji()) SwipeOneEmoji(hand);
}
