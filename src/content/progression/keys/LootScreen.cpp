/*
 * Builds the screen on which keys are spent on a grid of loot boxes, together with the templates
 * for a box, its chest, the key that opens it and the effect of a spent key. The screen stores the
 * path of the box, the box that of the chest, and the chest that of the key, so the pieces are
 * linked by name. Animation clips also find their nodes by name, so renaming a node means renaming
 * it in the clips. The key icons are instantiated while the screen is built, so "Keys/Icon" has to
 * be registered before AddLootScreen runs.
 */
#include "content/progression/keys/LootScreen.h"

#include "content/core/MainScene.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/progression/FestiveBackdrop.h"
#include "content/progression/Treasures.h"
#include "content/screens/OfferWidget.h"
#include "engine/animation/Animator.h"
#include "game/customers/rating/MoneyParticlePart.h"
#include "game/progression/keys/KeyDisplayItem.h"
#include "game/progression/loot/LootBox.h"
#include "game/progression/loot/LootBoxChest.h"
#include "game/progression/loot/LootBoxInfo.h"
#include "game/progression/loot/LootBoxKey.h"
#include "game/progression/loot/ScreenLootBox.h"

using namespace Ui;

namespace {

// Tied to the grid in AddLootScreen: three columns with gaps of 20 take 3 * 280 + 2 * 20 = 880,
// and three rows take 3 * 270 + 2 * 20 = 850, which is exactly the grid's size. Change one and the
// other has to follow.
constexpr Vec2 BoxSize{280, 270};
constexpr int KeyCount = 3;

// The chest rests in "Still" until "idle" lets it go on to "Hop", while "open" is a trigger of its
// own. The names "Chest", "Lid", "Lock" and "Stars" are nodes made by BuildChest.
AnimatorController ChestMoves() {
    AnimatorController moves;
    moves.Add(AnimationClip("Still").Loop()).To("Hop").If("idle");
    // The hop is over by 0.6 s of a 2.2 s loop, so the chest rests for 1.6 s between hops. It
    // crouches to 0.88 before it leaves the ground at 0.12, and dips to 0.93 as it lands at 0.44.
    moves.Add(AnimationClip("Hop", 2.2f)
                  .Loop()
                  .Squash("Chest", {{0, 1}, {0.12, 0.88}, {0.26, 1.1}, {0.44, 0.93}, {0.6, 1}})
                  .Move("Chest", {{0.12, {}}, {0.28, {0, 1.1, 0}, Ease::OutQuad}, {0.44, {}, Ease::InQuad}}));
    // The lid starts to turn at 0.15, just when the squash is deepest and the lock has shrunk to
    // nothing. The stars go off at 0.25, while the lid is still swinging. The result of FindDeep
    // is used unchecked, so the chest has to keep its "Stars" node.
    moves.AddTriggered(
        "open", AnimationClip("Open", 1)
                    .Squash("Chest", {{0, 1}, {0.15, 0.8}, {0.3, 1.12}, {0.5, 1}})
                    .Turn("Lid", {{0.15, {}}, {0.5, {100, 0, 0}, Ease::OutBack}})
                    .Grow("Lock", {{0, 1}, {0.15, 0}})
                    .Call(0.25f, [](Node& chest) { chest.FindDeep("Stars")->Require<ParticleSystem>().Play(); }));
    return moves;
}

void BuildChest(Node& root) {
    // The fixed tilt and turn sit on outer nodes, so the clips can move and squash "Chest" without
    // disturbing the pose.
    Node& model = root.AddChild("Tilt", {0, -5, 0}, {-18, 0, 0}).AddChild("Turn", {}, {0, 16, 0}).AddChild("Chest");
    AddModel(model, "Body", Treasures::ChestBody);
    AddModel(model, "Lid", Treasures::ChestLid, Treasures::ChestHinge);
    Effects::StarBurst(model.AddChild("Stars", {0, 8, -5}), 11).OnDemand();

    auto& chest = root.Add<LootBoxChest>();
    chest._animationKeyPrefab = "Loot/Key";
    // This empty node marks the keyhole, and it is also what the "Open" clip shrinks to zero by
    // 0.15 s, so a key parented to it vanishes along with it.
    chest._keySpawnPoint = model.AddChild("Lock", {0, 4.7, -5});
    chest._chestAnimator = Animator::AddTo(root, ChestMoves());
}

/// It comes up flat, so that it is known for a key, and then swings into the lock and turns.
void BuildKey(Node& root) {
    // Two nested nodes keep the motions apart: "Swing" carries the flight and the tilt, and
    // "Twist" inside it turns the key about its own axis once it is in the lock.
    Node& swing = root.AddChild("Swing");
    Node& body = AddModel(swing.AddChild("Twist"), "Body", Treasures::Key).SetLocalScale(3.6f);
    root.Add<LootBoxKey>()._body = body;
    // The key holds its flat pose until 0.3, is level with the lock at 0.55, is pushed in from
    // -6.5 to -2.8 by 0.7, and makes its half turn from 0.75 to 1.05. A clip shorter than 1.05
    // would cut the turn off.
    Animator::AddTo(root,
                    AnimationClip("Unlock", 1.1f)
                        .Move("Swing", {{0.3, {3, 5, -9}}, {0.55, {0, 0, -6.5}}, {0.7, {0, 0, -2.8}, Ease::InQuad}})
                        .Turn("Swing", {{0.3, {0, 0, -35}}, {0.55, {-80, 0, 0}}})
                        .Turn("Twist", {{0.75, {}}, {1.05, {0, 180, 0}, Ease::OutBack}}));
}

/// A prize with its amount below it.
Node& AddPrizePanel(LootBoxInfo& info, std::string_view icon, Ref<UiText>& amount) {
    Node& panel = Group(info, "Prize", At({}, BoxSize));
    Picture(panel, At({0, 20}, 260), "glow", UiColor::Gold);
    Picture(panel, At({0, 34}, 150), icon);
    // The label is handed back through `amount`, so the caller's own field refers to it. It starts
    // empty.
    amount = Title(panel, At({0, -78}, {240, 84}), "", 68);
    panel.SetActive(false);
    return panel;
}

// The three prizes (money, crystal and best prize) lie in the same place and start inactive, so a
// fresh box shows none of them until one is switched on.
LootBoxInfo& AddInfo(Node& box) {
    auto& info = Group(box, "Info").Add<LootBoxInfo>();
    info._startInfoPoint = info.Self().AddChild("Start", {0, -30, 0});
    info._endInfoPoint = info.Self().AddChild("End", {0, 6, 0});
    info._moneyLootInfoObject = AddPrizePanel(info, "coins", info._moneyRewardText);
    info._crystalInfoObject = AddPrizePanel(info, "crystal", info._crystalRewardText);

    Node& item = Group(info, "Prize", At({}, BoxSize));
    Rays(item, Sized(330), UiColor::Gold, 40);
    Picture(item, Sized(290), "glow", UiColor::Cream);
    // The best prize has a picture but no amount. "gift" is a placeholder that can be replaced
    // through this reference.
    info._bestPrizeImage = Picture(item, Sized(230), "gift");
    item.SetActive(false);
    info._bestPrizeInfoObject = item;

    info._moneyImageTransform = RectTransform::Of(info);
    info._moneyParticlesPrefab = FlyingIcons::Coin;
    info._crystalParticlesPrefab = FlyingIcons::Crystal;
    return info;
}

void BuildBox(Node& root) {
    Put(root, At({}, BoxSize)).Add<UiButton>();
    // The face fills the box and accepts touches, which gives the button on the root its full area
    // to be pressed.
    Patch(root, Fill(), Palette::Indigo, 44).raycastTarget = true;
    auto& box = root.Add<LootBox>();
    box._lootBoxChestPrefab = "Loot/Chest";
    // Added before the info, so that the prizes come later among the children and lie over the
    // chest.
    box._chestSpawnPoint = Group(root, "ChestPlace");
    box._lootBoxInfo = AddInfo(root);
}

void AddBestPrize(ScreenLootBox& screen, Node& parent) {
    UiImage& panel = Panel(parent, At({0, 500}, {660, 240}), Tone::Gold);
    screen._bestPrize = panel.Box();
    Localize(Caption(panel, At({-135, 12}, {300, 170}), "", 68, Tone::Gold), "loot_best_prize");
    Patch(panel, At({175, 10}, 200), UiColor::Cream);
    // Starts with the same "coins" icon that AddKeyCollector sets as the default best prize.
    screen._bestPrizeImage = Picture(panel, At({175, 10}, 180), "coins");
}

void AddKeys(ScreenLootBox& screen, Node& parent, const Place& place) {
    UiImage& tray = DarkPill(parent, place);
    screen._keyStash = tray.Box();
    for (int i = 0; i < KeyCount; ++i) {
        // Instantiated at once rather than stored as a path, hence the need for the template to
        // exist already.
        KeyDisplayItem& key = Instantiate(Prefab<KeyDisplayItem>("Keys/Icon"), tray);
        // Subtracting 1 centres the row for exactly three keys: x is -160, 0 and 160. At 136 wide
        // they stand 24 apart. Another KeyCount would need another offset.
        RectTransform::Of(key).SetSize({136, 136}).SetAnchoredPosition({float(i - 1) * 160, 0});
        key._useEffectPrefab = "Loot/KeySpent";
        key._spawnUseEffectTransform = key.Self();
        // Pushed from left to right, so an index in the list matches the position in the tray.
        screen._spawnedDisplayKeys.push_back(key);
    }
}

}  // namespace

void RegisterLootTemplates() {
    Resources::RegisterTemplate("Loot/Box", BuildBox);
    Resources::RegisterTemplate("Loot/Chest", BuildChest);
    Resources::RegisterTemplate("Loot/Key", BuildKey);
    Resources::RegisterTemplate("Loot/KeySpent", [](Node& root) { Effects::SparkleBurst(root, 130); });
}

void AddLootScreen(MainScene& scene) {
    // Shared by the tray of keys and the offer of more keys. They cover each other exactly, so one
    // has to be hidden while the other shows.
    constexpr Place FootPlace = At(Anchor::Bottom, {0, 245}, {600, 176});
    auto& screen = scene.AddElement<ScreenLootBox>(UiLayer::Rewards, "ScreenLootBox", {TypeScreen::LOOTBOX_SCREEN});
    screen.background = FestiveBackdrop(screen, Tone::Blue.lip, Tone::Purple.face);
    screen._backgroundCanvasGroup = screen.background->Self().Add<CanvasGroup>();

    Node& area = Group(screen, "Area");
    // A second group beside the backdrop's, so the contents can fade separately from the wall
    // behind them.
    screen._areaFixerCanvasGroup = area.Add<CanvasGroup>();
    screen.topText = LocalTitle(area, At({0, 700}, {720, 130}), "loot_title", 92).Label();
    AddBestPrize(screen, area);

    UiImage& board = Panel(area, At({0, -120}, {970, 950}));
    screen._boxesStash = board.Box();
    // The board is 970 by 950, which leaves a margin around the 880 by 850 grid.
    screen._lootBoxSpawnPoint = Grid(board, "Boxes", At({0, 10}, {880, 850}), 3, BoxSize, 20).Self();
    screen._lootBoxPrefab = "Loot/Box";

    AddKeys(screen, area, FootPlace);
    screen._adsMediator = Offer(area, "Offer", FootPlace, "loot_more_keys");
}
