/*
 * Turns a tap on one star into a call to its row. The row supplies the star's index and a
 * reference to itself, and swaps the picture whenever the rating changes.
 */
#pragma once

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/screens/rating/StarSwitcherDisplay.h"

/// One star of a `StarSwitcherDisplay`, on a node with an image and a button.
class StarDisplay : public Component {
public:
    void SetStarSwitcherDisplay(Ref<StarSwitcherDisplay> row) { _starSwitcherDisplay = row; }
    Ref<UiButton> Button() const { return _button; }
    void UpdateStarId(int id) { _starId = id; }
    void UpdateStarImage(SpritePtr sprite) { _image->sprite = std::move(sprite); }

protected:
    void OnCreate() override {
        _image = Self().Require<UiImage>();
        _button = Self().Require<UiButton>();
        _button->onClick.Subscribe(this, [this] {
            // The index is read at the tap, so it may be set after subscribing. Without a row the
            // tap does nothing.
            if (_starSwitcherDisplay) _starSwitcherDisplay->UpdateStars(_starId);
        });
    }

private:
    int _starId = 0;
    Ref<StarSwitcherDisplay> _starSwitcherDisplay;
    Ref<UiImage> _image;
    Ref<UiButton> _button;
};
