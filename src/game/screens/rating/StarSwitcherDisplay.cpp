/*
 * Numbers a row of stars, repaints them when one is chosen, and decides between opening the store
 * page and just closing the popup. Indexes count from zero: with the default limit of 3, index 2
 * is the lowest that opens the store.
 */
#include "game/screens/rating/StarSwitcherDisplay.h"

#include "game/screens/rating/StarDisplay.h"
#include "game/screens/rating/StorePage.h"
#include "game/screens/rating/WidgetRateUs.h"

void StarSwitcherDisplay::OnCreate() {
    for (int i = 0; i < std::ssize(_starButtons); ++i) {
        _starButtons[i]->UpdateStarId(i);
        _starButtons[i]->SetStarSwitcherDisplay(this);
    }
}

void StarSwitcherDisplay::UpdateStars(int length) {
    for (int i = 0; i < std::ssize(_starButtons); ++i) {
        _starButtons[i]->UpdateStarImage(i <= length ? _lightStar : _darkStar);
    }
    if (IsHighEnough(length)) OpenUrl();
    // Without this, handlers of earlier choices would pile up and act on their old ratings too.
    _rateButton->onClick.Clear();
    _rateButton->onClick.Subscribe(this, [this, length] { IsHighEnough(length) ? OpenUrl() : Close(); });
}

void StarSwitcherDisplay::QuickOpenUrl(int length) const {
    if (IsHighEnough(length)) OpenStorePage();
}

void StarSwitcherDisplay::OpenUrl() {
    OpenStorePage();
    Close();
}

void StarSwitcherDisplay::Close() {
    widgetRateUs->Hide(false);
}
