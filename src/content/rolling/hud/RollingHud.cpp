/*
 * Builds the HUD of the rolling game. Two templates are registered, for an ingredient and for a
 * stashed roll, and the widgets refer to them by name. AddRollingHud fills the icon container,
 * adds the gameplay screen, and then creates a holder under which the ingredient panel, the boost
 * dial and the stash are placed. Each of these is composed into the scene with its own list of
 * screens, so it can be absent while the holder is shown.
 */
#include "content/rolling/hud/RollingHud.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/kit/Palette.h"
#include "content/rolling/sheets/Sheets.h"
#include "content/screens/Footer.h"
#include "engine/animation/Animator.h"
#include "game/rolling/hud/IngredientCollectItem.h"
#include "game/rolling/hud/IngredientsContainer.h"
#include "game/rolling/hud/RollOrderHolder.h"
#include "game/rolling/hud/ScreenRollGameplay.h"
#include "game/rolling/hud/WidgetCollectIngredient.h"
#include "game/rolling/hud/WidgetSushiStash.h"
#include "game/rolling/hud/WidgetXBoost.h"

using namespace Ui;

namespace {

constexpr Vec2 ItemSize{168, 190};
constexpr float StashIconSize = 130;

void BuildItem(Node& root) {
    auto& item = Put(root, At({}, ItemSize)).Add<IngredientCollectItem>();
    // Lets touches pass through to the game behind the item.
    Panel(root, At({0, 10}, ItemSize.x)).raycastTarget = false;
    Patch(root, At({0, 15}, {144, 136}), Palette::Wall, 30);
    item._ingredientImage = Picture(root, At({0, 18}, 140), SpritePtr());
    item._progressFill = Bar(root, At({0, -76}, {152, 42}));
    // Active but scaled to nothing, so it can grow into view. It shares its place with the cross.
    item.okImage = Picture(root, At({54, -52}, 80), "tick_badge").Self().SetLocalScale(0);
    item._crossImage = Picture(root, At({54, -52}, 80), "rolling/cross");
}

void BuildStashIcon(Node& root) {
    Put(root, Sized(StashIconSize)).Add<UiImage>().sprite = IconSprite("orders/roll");
}

// Creates a widget under the holder instead of directly in a layer, so the scene has to be told
// separately on which screens it is shown.
template <class Widget>
Widget& AddWidget(MainScene& scene, Node& holder, std::string name, std::initializer_list<TypeScreen> shownIn) {
    Widget& widget = Group(holder, std::move(name)).Add<Widget>();
    scene.Compose(widget, shownIn);
    return widget;
}

void AddPanel(MainScene& scene, Node& holder) {
    auto& panel = AddWidget<WidgetCollectIngredient>(scene, holder, "Ingredients", {TypeScreen::GAME_HUD});
    panel.itemPrefab = "Rolling/Hud/Ingredient";
    // Five items fit side by side, 5 * 168 + 4 * 14 = 896. Six would need 1078.
    constexpr Vec2 RowSize{1040, ItemSize.y};
    panel._goodMainPanelTransform = Row(panel, "Wanted", At(Anchor::Bottom, Footer(0, 200), RowSize), 14).Self();
    panel._badMainPanelTransform = Row(panel, "Unwanted", At(Anchor::Bottom, Footer(0, 385), RowSize), 14).Self();
}

void AddBoost(MainScene& scene, Node& holder) {
    auto& boost = AddWidget<WidgetXBoost>(scene, holder, "Boost", {TypeScreen::GAME_HUD, TypeScreen::BONUS_GAME_HUD});
    boost._xColors = {Palette::White, Color::Hex(0x9BF06B), Palette::Gold, Color::Hex(0xFF7FA3)};
    Node& dial = Group(boost, "Dial", At(Anchor::TopRight, {-115, -310}, 160));
    DarkPill(dial, Sized(160));
    // A faint full ring behind the filling one, so the part still empty remains visible.
    Picture(dial, Sized(150), "ring", Color::White.WithAlpha(0.2f));
    boost._progressFill = Picture(dial, Sized(150), "ring");
    boost._progressFill->fillMethod = FillMethod::Clockwise;
    // The sign is a text of its own, so the number can change without moving it.
    boost._xTitle = Title(dial, At({-22, -4}, {50, 70}), "x", 48);
    boost._xValue = Title(dial, At({16, 2}, {70, 100}), "1", 76);
    boost._xDisplayInfo = dial;
}

void AddStash(MainScene& scene, Node& holder) {
    auto& stash =
        AddWidget<WidgetSushiStash>(scene, holder, "Stash", {TypeScreen::GAME_HUD, TypeScreen::BONUS_GAME_HUD});
    stash.stashTransform = Group(stash, "Icons", At(Anchor::BottomRight, {-105, 850}, StashIconSize));
    stash.iconPrefab = "Rolling/Hud/StashIcon";
    // Each step goes down by 130 + 6 = 136, which leaves a gap of 6 between icons. From a start at
    // 850 the third icon is at 578.
    stash.iconStep = {0, -StashIconSize - 6, 0};
    stash.placeClip = "Place";
    stash.hideClip = "Vanish";

    Node& placing = Group(stash, "Placing", Sized(StashIconSize));
    // The clips below find this picture by the name "Roll", so the name must be the same in all of
    // them.
    Picture(placing, Sized(StashIconSize), "orders/roll").Self().name = "Roll";
    AnimatorController controller;
    // The roll flies in from 380 to the left and 200 above, swelling from nothing to 1.5 in the
    // first 0.1 s and settling at its normal size on arrival. The clips are named through the
    // stash's fields, so the names it plays always match.
    controller.Add(AnimationClip(stash.placeClip, 0.4f)
                       .Move("Roll", {{0, {-380, 200, 0}}, {0.4, {}, Ease::OutCubic}})
                       .Grow("Roll", {{0, 0}, {0.1, 1.5}, {0.4, 1}}));
    controller.Add(AnimationClip(stash.hideClip, 0.2f).Grow("Roll", {{0, 1}, {0.08, 1.25}, {0.2, 1}}));
    stash.stashAnimator = Animator::AddTo(placing, controller);
    stash.stashAnimRect = placing;
    // Stays hidden until a roll is being placed.
    placing.SetActive(false);
}

void AddScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenRollGameplay>(UiLayer::Play, "ScreenRollGameplay");
    // Empty groups: they only mark where the progress bar and the keys go, and how much room they
    // have.
    screen._progressBarTransform = Group(screen, "ProgressBar", At(Anchor::Top, {0, -250}, {560, 100}));
    screen.SetKeysTargetTransform(
        RectTransform::Of(Group(screen, "Keys", At(Anchor::TopLeft, {195, -370}, {330, 110}))));
    screen.SetClosedKeyColor(Color::White);
}

}  // namespace

void RegisterRollingHud() {
    Resources::RegisterTemplate("Rolling/Hud/Ingredient", BuildItem);
    Resources::RegisterTemplate("Rolling/Hud/StashIcon", BuildStashIcon);
}

void AddRollingHud(MainScene& scene) {
    auto& icons = scene.AddManager<IngredientsContainer>("IngredientsContainer");
    // Pairs each kind of ingredient with its icon, so a kind added to the sheets gets an entry
    // here without further work.
    for (const IngredientTypes type : Sheets::Kinds()) icons.ingredients.push_back({type, Sheets::IconOf(type)});

    AddScreen(scene);
    // The holder must cover every screen that one of its widgets needs. The boost and the stash
    // use both, the ingredient panel only GAME_HUD, so the bonus game shows no ingredient list.
    const auto inGame = {TypeScreen::GAME_HUD, TypeScreen::BONUS_GAME_HUD};
    Node& holder = scene.AddElement<RollOrderHolder>(UiLayer::Play, "RollWidgets", inGame).Self();
    AddPanel(scene, holder);
    AddBoost(scene, holder);
    AddStash(scene, holder);
}
