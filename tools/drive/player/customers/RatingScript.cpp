#include "drive/player/Hand.h"
#include "drive/player/Scripts.h"
#include "engine/ui/Canvas.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/rating/FinishEmojiPart.h"
#include "game/customers/rating/WidgetCustomerRating.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"

namespace {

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

}  // namespace
