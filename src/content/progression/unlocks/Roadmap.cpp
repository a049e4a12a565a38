/*
 * Builds the roadmap, a day badge with a rail of sheets hanging below it, once for the start
 * screen and once for the progress screen. BuildRoadmap makes both in the same way, and AddRoadmap
 * then enlarges the second. Each sheet starts with its default look and carries the sprites for
 * the other kinds, so it can change without being rebuilt.
 */
#include "content/progression/unlocks/Roadmap.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "engine/ui/RectMask.h"
#include "game/progression/roadmap/RoadMapUI.h"
#include "game/progression/roadmap/RoadmapElement.h"
#include "game/progression/roadmap/WidgetRoadmap.h"

using namespace Ui;

namespace {

constexpr int SheetCount = 8;
constexpr float ScaleOnProgressScreen = 1.6f;
constexpr Vec2 SheetSize{92, 120};

SpritePtr Art(const std::string& name) {
    return Sprite::Load("progression/roadmap/" + name);
}

RoadmapElement& AddSheet(Node& row) {
    auto& sheet = Group(row, "Sheet", At({}, SheetSize)).Add<RoadmapElement>();
    sheet.light = Picture(sheet, Sized(190), "rays", UiColor::Gold).Box();
    // Larger than the sheet by 14 and 6 and shifted down by 4, so its green shows 7 units beyond
    // the sides and the bottom, but not above the top.
    sheet.fx = Picture(sheet, At({0, -4}, SheetSize + Vec2{14, 6}), UiSkin::Rounded(22), Tone::Green.face);
    sheet.defaultSheetSprite = Art("sheet");
    sheet.orderSheetImage = Picture(sheet, Fill(), sheet.defaultSheetSprite);
    sheet.sheetEntroptionImage = Picture(sheet, Fill(), Art("sheet-trim"));
    sheet.orderIconImage = Picture(sheet, At({0, -6}, 68), "sushi");

    Node& window = Group(sheet, "Window", Fill(8));
    window.Add<RectMask>();
    // Waits just outside the window's left edge, where the mask hides it. Moving it to the right
    // makes it cross the sheet.
    sheet.flare = Picture(window, At(Anchor::Left, {}, 60).Pivot(Anchor::Right), "sparkle").Box();

    sheet.giftSheetSprite = Art("sheet-pink");
    sheet.plateGiftSheetSprite = Art("sheet-blue");
    sheet.bonusSheetSprite = Art("sheet-purple");
    sheet.giftSheetEntroptionSprite = Art("sheet-trim");
    sheet.defaultIconSprite = IconSprite("sushi");
    sheet.passedIconSprite = IconSprite("tick_badge");
    sheet.giftIconSprite = IconSprite("gift");
    sheet.bonusIconSprite = IconSprite("star");
    return sheet;
}

RoadMapUI& AddDayBadge(Node& map) {
    auto& badge = Group(map, "Day", At({0, 146}, {300, 96})).Add<RoadMapUI>();
    Patch(badge, Fill(), UiColor::Cream);
    // Inset by 8, which leaves the cream patch behind it visible as a border.
    badge._dayDisplayBackground = Patch(badge, Fill(8));
    badge._dayDisplayText = LocalTitle(badge, Fill({24, 8}), "roadmap_day", 56);
    // The text takes the day as its context; 1 stands until another is set.
    badge._dayDisplayText->SetContext(1);
    badge._backgroundColors = {Tone::Wood.face, Tone::Teal.face, Tone::Red.face, Tone::Purple.face};
    return badge;
}

void BuildRoadmap(WidgetRoadmap& roadmap) {
    roadmap.Self().Add<CanvasGroup>();
    Node& map = Group(roadmap, "Map", At(Anchor::Top, {0, -242}, {640, 140}));
    roadmap.mapRT = RectTransform::Of(map);
    roadmap._roadMapUI = AddDayBadge(map);
    roadmap.flare = Picture(roadmap._roadMapUI, At(Anchor::TopRight, {-22, -12}, 44), "sparkle", UiColor::Gold).Self();

    // The sheets hang from a rail that is as long as they need.
    RowLayout& row = Row(map, "Sheets", At({0, 26}, {640, SheetSize.y}), 12);
    // Eight sheets need 8 * 92 + 7 * 12 + 2 * 22 = 864 units, and 0.74 brings that to about 639,
    // just within the map's 640. More sheets or wider gaps need a smaller scale.
    row.Self().SetLocalScale(0.74f);
    row.fitWidth = true;
    row.padding = {22, 0};
    Place railPlace{Anchor::TopLeft, Anchor::TopRight, {0, -10}, {0, 22}};
    // Without ignoreLayout the row would place the rail as one more sheet. It is added before the
    // sheets so that they are drawn over it.
    Picture(row, railPlace, UiSkin::BarFill(Tone::Wood, 22)).Self().Add<LayoutElement>().ignoreLayout = true;
    for (int i = 0; i < SheetCount; ++i) roadmap.roadmapElements.push_back(AddSheet(row.Self()));
}

}  // namespace

void AddRoadmap(MainScene& scene) {
    // One each, because an element that two screens share is not shown anew when one follows the other.
    BuildRoadmap(scene.AddElement<WidgetRoadmap>(UiLayer::Hud, "StartRoadmap", {TypeScreen::START_GAME}));
    auto& onProgress =
        scene.AddElement<WidgetRoadmap>(UiLayer::Rewards, "ProgressRoadmap", {TypeScreen::GAME_PROGRESS});
    BuildRoadmap(onProgress);
    // Scales the map and not the whole widget, so it grows from its own place. Its 640 units
    // become 1024.
    onProgress.mapRT->Self().SetLocalScale(ScaleOnProgressScreen);
}
