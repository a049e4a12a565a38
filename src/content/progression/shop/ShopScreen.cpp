/*
 * Builds the shop screen: a plain wall, a header with the back button, counters and tab buttons,
 * and a strip with one page for each tab. AddTab creates a tab's button and its page together, so
 * both the strip and the header must exist before the first call. Each page scrolls a column whose
 * items view receives its templates from UseShopTemplates. Pages are placed by their order of
 * creation, so the order of the AddTab calls is the order of the tabs.
 */
#include "content/progression/shop/ShopScreen.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/progression/shop/ShopLists.h"
#include "content/screens/Footer.h"
#include "engine/ui/RectMask.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/idle/camera/Drager.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/ScreenInventory.h"
#include "game/progression/shop/TabButton.h"

using namespace Ui;
using Tab = InventoryScreen::InventoryTab;

namespace {

constexpr float PageWidth = 1080;
constexpr float HeaderHeight = 430;
constexpr Vec2 TabSize{200, 170};

// One name serves as node name, picture and text key: "knives" loads progression/shop/knives and
// shows shop_tab_knives. A new tab needs both under its name.
TabButton& AddTabButton(Node& headers, const std::string& name) {
    auto& button = HitArea(headers, "Tab " + name, At({}, TabSize).Pivot(Anchor::Bottom)).Add<TabButton>();
    button.reusable = button.noShowingAnimation = true;
    button.scaleOnPress = 0.95f;
    button.selectedSprite = Sprite::Load("progression/shop/tab-open");
    button.deselectedSprite = Sprite::Load("progression/shop/tab-shut");
    button.activeTextColor = Tone::Red.face;
    button.disabledTextColor = UiColor::Cream;
    button.tabButtonImage =
        Picture(button, At(Anchor::Bottom, {}, TabSize).Pivot(Anchor::Bottom), button.deselectedSprite);
    // The two share a position, so their pivots keep them apart.
    button.tabButtonInnerImage = Picture(button, Sized(76).Pivot({0.5, 0.22}), "progression/shop/" + name);
    button.tabNameRT = LocalLabel(button, Sized(190, 46).Pivot({0.5, 1.36}), "shop_tab_" + name, 36).Label();
    return button;
}

Tab& AddTab(ScreenInventory& screen, Node& headers, const std::string& name, const std::string& sample) {
    Node& strip = screen.tabsParent->Self();
    // Counts the pages before this one is added, so the first lies at 0, the second at 1080 and
    // the fifth at 4320.
    const float x = PageWidth * float(strip.ChildCount());
    Node& page =
        HitArea(strip, "Page " + name, {Anchor::BottomLeft, Anchor::TopLeft, {x, 0}, {PageWidth, 0}, Anchor::Left});
    auto& tab = page.Add<Tab>();
    // The tab is given its kind through one sample item of that kind.
    tab.itemType = ItemAssets::Find(sample);
    tab.chooseTabButton = AddTabButton(headers, name);
    tab.drager = page.Add<Drager>();
    // Cuts the list off at the page's edges, so that scrolled rows do not run over the header.
    page.Add<RectMask>();

    // Starts without height. With its pivot at the top it keeps its upper edge in place and grows
    // downwards.
    Node& content = Group(page, "Content", At(Anchor::Top, {}, {PageWidth, 0}).Pivot(Anchor::Top));
    tab.scrollRect = page.Add<ScrollView>();
    tab.scrollRect->content = RectTransform::Of(content);
    ColumnLayout& list = Column(content, "Items", Fill(), 0);
    list.align = Anchor::Top;
    list.padding = {0, 0, 0, 36};
    tab.itemsView = list.Self().Add<InventoryScreen::ItemsView>();
    UseShopTemplates(*tab.itemsView);
    return tab;
}

Node& AddHeader(ScreenInventory& screen) {
    Node& header =
        Picture(screen, At(Anchor::Top, {}, {PageWidth, HeaderHeight}).Pivot(Anchor::Top), "progression/shop/awning")
            .Self();
    screen.backButton =
        IconButton<CustomButton>(header, "Back", At(Anchor::TopLeft, {95, -98}, 124), Tone::Blue, "back");
    screen.backButton->reusable = true;
    screen.moneyCountText = Counter(header, At(Anchor::TopRight, {-180, -95}, {296, 86}), "coin", "0");
    screen.crystalsCountText = Counter(header, At(Anchor::TopRight, {-480, -95}, {230, 86}), "crystal", "0");
    // The text sits inside its counter's plate, so the parent is the plate, which is made fully
    // opaque here.
    for (const auto& counter : {screen.moneyCountText, screen.crystalsCountText}) {
        counter->Self().Parent()->Require<UiImage>().SetAlpha(1);
    }
    return Row(header, "Tabs", At(Anchor::Bottom, {0, -1}, {PageWidth, TabSize.y}).Pivot(Anchor::Bottom), 8).Self();
}

}  // namespace

void AddShopScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenInventory>(UiLayer::Menus, "ScreenInventory", {TypeScreen::INVENTORY_SCREEN});
    // A plain colour is much cheaper to draw than a backdrop's gradient.
    UiImage& wall = Picture(screen, Fill(), SpritePtr(), UiColor::Well);
    // Catches the touches that miss the controls, so they do not reach what lies behind the shop.
    wall.opaque = wall.raycastTarget = true;
    // The lists end above the banner, so that their last shelf can always be scrolled into view.
    const Insets pagesMargin{0, Footer(0, 0).y, 0, HeaderHeight};
    // Must be set before AddTab, which puts its pages here. The pages run to the right from the
    // strip's left edge, so moving the strip by -1080 brings the second one into view.
    screen.tabsParent =
        RectTransform::Of(Group(Group(screen, "Pages", Fill(pagesMargin)), "Strip", Fill().Pivot(Anchor::Left)));

    Node& headers = AddHeader(screen);
    AddTab(screen, headers, "knives", "K_Default");
    AddTab(screen, headers, "plates", "P_Indigo");
    AddTab(screen, headers, "shakers", "D_Sesame");
    AddTab(screen, headers, "sauces", "S_Teriyaki");
    Tab& vip = AddTab(screen, headers, "vip", "Kitty");
    screen._vipTabButton = vip.chooseTabButton->Self();
    screen._vipTabContent = vip.Self();
}
