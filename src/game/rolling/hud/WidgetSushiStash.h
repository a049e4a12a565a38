#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class Animator;
class Roll;
class UiImage;

/// A row of icons, one for each roll that was stashed at a gate. They are used from the last one backwards.
class WidgetSushiStash : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    /// Adds an icon, if the row has room for one.
    void UpdateSushiStash();
    /// Flies the icons onto their rolls, and answers the seconds that this takes.
    float DiscardSushiStash(const std::vector<Ref<Roll>>& stashRolls);
    void ResetStash();
    int ActiveCount() const { return activeStashItemsCount; }

    Ref<Node> stashTransform;
    Prefab<UiImage> iconPrefab;
    int maxStashSize = 3;
    /// From one icon to the next.
    Vec3 iconStep;
    /// The placing animation, which is moved onto the icon being filled.
    Ref<Node> stashAnimRect;
    Ref<Animator> stashAnimator;
    std::string placeClip, hideClip;

private:
    void OnCreate() override;
    int SlotOf(int stashed) const { return maxStashSize - 1 - stashed; }
    void PutBack(int slot);
    Task AnimateSushiStash(Ref<UiImage> stashItem);
    Suspension PlayClip(const std::string& clip);
    Vec3 CallculatePosition(const Roll& stashRoll) const;

    std::vector<Ref<UiImage>> stashItems;
    int activeStashItemsCount = 0;
};
