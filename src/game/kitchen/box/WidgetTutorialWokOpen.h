#pragma once

#include "game/kitchen/hints/GestureHint.h"

/// Shows the swipe that closes the box.
class WidgetTutorialWokOpen : public GestureHint {
public:
    void Show(bool immediately) override;
    /// Fading out also restarts the phase's wait for the next showing.
    void Hide(bool immediately) override;
};
