#pragma once

#include "engine/scene/Component.h"

namespace MoxKit {

/// A card over the game that takes all input until it closes. It runs on real time and outlives scenes.
class Card : public Component {
public:
    /// The card that is up; there is never more than one.
    static Ref<Card> Shown();

    /// Takes the card away and gives its answer in the next step. Only the first call counts.
    void Close(bool accepted);
    /// How much of `seconds` has run, from 0 to 1.
    float Progress() const;

    /// Above 0, the card closes by itself after this long, as accepted, and the back key does not close it.
    float seconds = 0;
    std::function<void(bool accepted)> onClose;
    /// Called in every step that the card is up.
    std::function<void(const Card&)> refresh;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    double shownAt = 0;
};

}  // namespace MoxKit
