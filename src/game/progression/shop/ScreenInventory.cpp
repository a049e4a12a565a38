/*
 * Runs the shop screen as a horizontal strip of tabs, where taps, swipes and the opening of the
 * screen all end in SelectTab. Show fills the tabs and puts the strip at its left end, and Hide
 * empties them. A drag moves the strip by hand, and its end picks the nearest tab. While a swipe
 * or a slide is under way, `isDrag`, `canDrag` and the scrolling of the tabs keep the two
 * directions of movement apart.
 */
#include "game/progression/shop/ScreenInventory.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/camera/Drager.h"
#include "game/progression/presents/ScreenGiveItem.h"
#include "game/screens/ads/MenuInterstitial.h"
#include "sdk/MoxKit.h"

namespace {

// Also the wait between opening the shop and selecting its first tab.
constexpr float SlideSeconds = 0.3f;
/// Sideways pixels in one step that begin a swipe, and that make its end a flick.
constexpr float SwipeSpeed = 15;
constexpr float FlickSpeed = 20;

}  // namespace

void ScreenInventory::OnCreate() {
    screenWidth = RectTransform::Of(Self().Parent()).Size().x;
    if (MoxKit::gameConfig().is_shop_vip_panel_enabled == 0) {
        _vipTabButton->SetActive(false);
        _vipTabContent->SetActive(false);
    }
    backButton->AddClickAction([this] { Back(); });
    for (Tab* tab : tabsParent->Self().GetAllInChildren<Tab>()) {
        InventoryTabs.push_back(tab);
        tab->OnSelectedEvent.Subscribe(this, [this](Tab& chosen) { SelectTab(chosen); });
        tab->drager->OnDragEvent.Subscribe(this, [this](const PointerEvent& pointer) { OnDrag(pointer); });
        tab->drager->OnEndDragEvent.Subscribe(this, [this](const PointerEvent& pointer) { EndDrag(pointer); });
    }
    // Show takes the front tab as the first, so the order must follow the place on the strip and
    // not the order of the children.
    std::ranges::stable_sort(InventoryTabs, {}, [](const Ref<Tab>& tab) { return tab->X(); });
}

void ScreenInventory::Show(bool immediately) {
    Self().SetLocalScale(immediately ? 1 : 0.4f).SetActive(true);
    if (!immediately) Tween::Scale(this, 1, 0.1f);
    for (const auto& tab : InventoryTabs) {
        tab->SetItems();
        tab->DeselectTab();
    }
    // Waits for the opening to settle. SelectTab stops this task, so a tab picked earlier is not
    // overridden.
    firstSelection = After(SlideSeconds, [this] { SelectTab(*InventoryTabs.front()); });
    // A slide left from the last visit would pull the strip away from its start.
    slide.Kill();
    tabsParent->SetSizeDelta({Travel(), 0}).SetAnchoredPosition({});
    isDrag = false;
    canDrag = true;
    SetScrolling(true);
    UpdateCounters();
}

void ScreenInventory::Hide(bool) {
    Self().SetActive(false);
    for (const auto& tab : InventoryTabs) tab->ClearItems();
}

void ScreenInventory::Back() {
    // The back key also gets here while a purchase is on show over the shop.
    const Ref<ScreenGiveItem> purchase = UIScreens::Instance().GetElement<ScreenGiveItem>();
    if (purchase->IsRunning()) return purchase->TakePresent();
    AfterMenuInterstitial(this, [] { UIScreens::Instance().GoToScreen(TypeScreen::START_GAME); });
}

void ScreenInventory::UpdateCounters() {
    moneyCountText->SetText(std::to_string(PlayerData::Instance().money.Value()));
    crystalsCountText->SetText(std::to_string(PlayerData::Instance().crystals.Value()));
}

void ScreenInventory::SelectTab(Tab& tab) {
    firstSelection.Stop();
    tab.UpdateItemsState();
    // The chosen tab is deselected with the rest, so its own selection has to come after the loop.
    for (const auto& each : InventoryTabs) each->DeselectTab();
    tab.SelectTab();
    canDrag = false;
    slide.Kill();
    // The strip moves against the tab: one at x = 2160 is in view when the strip is at -2160.
    // Dragging and scrolling come back only on arrival.
    slide = tabsParent->TweenAnchoredPosition({-tab.X(), 0}, SlideSeconds).OnComplete(this, [this] {
        SetScrolling(true);
        canDrag = true;
    });
}

// Only the first step has to be fast; after that the strip follows slower ones too, until the drag
// ends. With 4 tabs of 1080 it is held between -3240 and 0.
void ScreenInventory::OnDrag(const PointerEvent& pointer) {
    if (std::abs(pointer.delta.x) > SwipeSpeed && canDrag) {
        isDrag = true;
        SetScrolling(false);
    }
    if (!isDrag) return;
    lastXDragVelocity = pointer.delta.x;
    const Vec2 position = tabsParent->AnchoredPosition();
    tabsParent->SetAnchoredPosition({Math::Clamp(position.x + pointer.delta.x, -Travel(), 0), position.y});
}

void ScreenInventory::EndDrag(const PointerEvent&) {
    isDrag = false;
    SnapToClosestTab();
}

// A flick shifts the aim by half a screen. With tabs 1080 apart and the strip at -200, a last step
// of -25 aims at -740, which is nearer to the second tab (340) than to the first (740). Without it
// the first would win.
void ScreenInventory::SnapToClosestTab() {
    // A flick is used up, or the next drag up or down would turn another page.
    const float velocity = std::exchange(lastXDragVelocity, 0);
    float target = tabsParent->AnchoredPosition().x;
    if (std::abs(velocity) > FlickSpeed) target += screenWidth * 0.5f * Math::Sign(velocity);
    SelectTab(
        *std::ranges::min(InventoryTabs, {}, [target](const Ref<Tab>& tab) { return std::abs(target + tab->X()); }));
}

void ScreenInventory::SetScrolling(bool enabled) {
    for (const auto& tab : InventoryTabs) tab->scrollRect->SetEnabled(enabled);
}
