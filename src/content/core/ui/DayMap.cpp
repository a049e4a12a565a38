/*
 * Builds the row of level points shown for a day, once for the start screen and once for the win
 * screen. `BuildMap` lays out the day's tag and the tray, then hands the widget its sprites and
 * the paths of two templates. `RegisterDayMapTemplates` registers those templates under the same
 * paths, and must have run before a widget creates a point or an icon.
 */
#include "content/core/ui/DayMap.h"

#include "content/core/MainScene.h"
#include "content/kit/ui/Ui.h"
#include "game/core/map/LocationMap.h"

namespace {

constexpr const char* PointPath = "Map/Point";
constexpr const char* EventIconPath = "Map/EventIcon";

void BuildMap(LocationMap& widget, Vec2 fromTop) {
    Node& map = Ui::Group(widget, "Map", Ui::At(Anchor::Top, fromTop, {640, 220}));
    widget.dayNumberText = Ui::Tag(map, Ui::At({0, 70}, {340, 120}), "");
    // The row is 104 high and its tray has corners of 52, half of that, which makes the ends
    // round. The tray sits on the row's own node, so it follows the fitted width.
    RowLayout& row = Ui::Row(map, "Points", Ui::At({0, -52}, {560, 104}), 14);
    row.fitWidth = true;
    row.padding = {20, 0};
    auto& tray = row.Self().Add<UiImage>();
    tray.sprite = UiSkin::Rounded(52);
    tray.SetTint(UiColor::Night.WithAlpha(0.55f));

    widget.levelPointsParent = row.Self();
    widget.pointPrefab = PointPath;
    widget.eventIconPrefab = EventIconPath;
    widget.currentLevelSprite = Sprite::Load("map/current");
    widget.passedLevelSprite = Sprite::Load("map/passed");
    widget.defaultLevelSprite = Sprite::Load("map/level");
    widget.defaultBonusLevelSprite = Sprite::Load("map/bonus");
    widget.currentBonusLevelSprite = Sprite::Load("map/current-bonus");
    widget.giftSprite = Sprite::Load("map/gift");
    widget.newIngredientSprite = Sprite::Load("map/new-ingredient");
    widget.bonusLevelSprite = Sprite::Load("map/star");
}

}  // namespace

void RegisterDayMapTemplates() {
    Resources::RegisterTemplate(PointPath, [](Node& root) { root.Add<UiImage>(); });
    Resources::RegisterTemplate(EventIconPath, [](Node& root) { Ui::Put(root, Ui::At({0, 4}, 46)).Add<UiImage>(); });
}

void AddDayMaps(MainScene& scene) {
    BuildMap(scene.AddElement<WidgetLocationMapOnStartScreen>(UiLayer::Hud, "StartDayMap"), {0, -152});
    BuildMap(scene.AddElement<WidgetLocationMap>(UiLayer::Wallet, "WinDayMap", {TypeScreen::WIN_GAME}), {0, -152});
}
