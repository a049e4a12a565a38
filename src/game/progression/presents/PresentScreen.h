#pragma once

#include "engine/Core.h"
#include "game/core/inventory/Item.h"
#include "game/core/screens/IScreenElement.h"

class CustomButton;
class LocalizationText;
class UiImage;
class UiText;

/// What all screens that hand over an item share: a backdrop with rays, a title that gives way to the item's name,
/// a model that grows, and a take button.
class PresentScreen : public Component, public IScreenElement {
public:
    void Hide(bool immediately) override;
    /// What the take button does.
    void TakePresent();
    /// Brings the take button in.
    void CanGetPresent();
    /// Swaps the title for the item's name and kind.
    void ActivatePresentInfo();

    Ref<UiText> topText;
    Ref<CustomButton> takePresentButton;
    Ref<UiImage> lightImage;
    Ref<UiImage> background;
    Ref<LocalizationText> _presentName;
    /// May be empty.
    Ref<LocalizationText> _presentTypeTitle;

protected:
    /// How long titles, labels and buttons take to grow or shrink.
    static constexpr float PopSeconds = 0.3f;

    void OnStart() override;
    virtual const Inventory::Item& ShownItem() const = 0;
    /// What follows a press on the take button.
    virtual Task Taking() = 0;

    /// Activates the screen with nothing showing yet.
    void Prepare();
    /// The template of the item's model; for an item without one, an empty node.
    static const Node& ModelOf(const Inventory::Item& item);
    /// Whether a model with a clip of this name has a flourish to play.
    static bool IsFlourishClip(std::string_view clip);
    /// Sets the model's animator going, with a chime for each of its clips.
    void WakeModel();
    /// Turns the rays and grows the model; the labels come when it has grown.
    void GrowModel(float seconds);
    /// Shrinks the title, and waits for that.
    Task DismissTitle(float seconds = PopSeconds);

    Ref<Node> presentObj;

private:
    Tween raysTurn;
};
