#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"
#include "game/progression/shop/InventoryTab.h"

class RectTransform;
class UiText;

/// The shop and wardrobe: a strip of tabs, one for each kind of item, that the player swipes or picks from.
class ScreenInventory : public Component, public IScreenElement {
public:
    using Tab = InventoryScreen::InventoryTab;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void Back();
    /// Shows the saved money and crystals.
    void UpdateCounters();

    void SelectTab(Tab& tab);
    void OnDrag(const PointerEvent& pointer);
    void EndDrag(const PointerEvent& pointer);
    void SnapToClosestTab();

    /// From left to right.
    const std::vector<Ref<Tab>>& Tabs() const { return InventoryTabs; }
    Ref<UiText> MoneyCountText() const { return moneyCountText; }
    Ref<UiText> CrystalsCountText() const { return crystalsCountText; }

    Ref<CustomButton> backButton;
    /// The strip. Its pivot, like those of the tabs, is on its left edge.
    Ref<RectTransform> tabsParent;
    Ref<UiText> moneyCountText, crystalsCountText;
    Ref<Node> _vipTabButton, _vipTabContent;

private:
    void OnCreate() override;
    /// How far the strip can move.
    float Travel() const { return screenWidth * float(InventoryTabs.size() - 1); }
    void SetScrolling(bool enabled);

    std::vector<Ref<Tab>> InventoryTabs;
    float screenWidth = 1080;
    bool isDrag = false;
    bool canDrag = true;
    float lastXDragVelocity = 0;
    Tween slide;
    TaskHandle firstSelection;
};
