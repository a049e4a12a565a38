/*
 * Registers the templates that the league's window and popup spawn by path: a player's slot in the
 * table, one reward and the plus sign between rewards. Slots and rewards are built with their
 * alternatives on top of each other, such as a medal and a circle or three currency icons, and the
 * game component gets a reference to each so that it can choose. The cup templates are registered
 * here as well.
 */
#include "content/core/ui/Controls.h"
#include "content/progression/league/Cups.h"
#include "content/progression/league/LeagueScreen.h"
#include "game/progression/league/PlayerLabel.h"
#include "game/progression/league/RewardElement.h"

using namespace Ui;

namespace {

constexpr Vec2 SlotSize{800, 112};
// The row is 6 lower than its slot. The table's column has no spacing of its own, so this
// difference is the gap between neighbouring rows.
constexpr Vec2 RowSize{780, 106};
constexpr float NameLeft = 236;

void AddPlace(PlayerLabel& row) {
    // The circle, the medal and the number share this centre, with small shifts to suit the art.
    // The number is added last so that it lies over both.
    constexpr Vec2 Middle{66, 0};
    row.placeCircle = Patch(row, At(Anchor::Left, Middle + Vec2{0, 4}, 74), Tone::Blue.face);
    // The circle is held twice: above as an image that can be recoloured, and here as a node that
    // can be switched on and off.
    row.placeNumberLabel = row.placeCircle->Self();
    row.firstPlaceNumberLabel =
        Picture(row, At(Anchor::Left, Middle + Vec2{0, 2}, {84, 104}), "progression/medal").Self();
    row.placeNumberText = Title(row, At(Anchor::Left, Middle, {80, 60}).Pivot({0.5, 0.44}), "", 42);
}

void AddNameAndLevel(PlayerLabel& row) {
    row.playerNameText = Label(row, At(Anchor::Left, {NameLeft, 5}, {330, 70}).Pivot(Anchor::Left), "", 44);
    row.playerNameText->style.align = Anchor::Left;
    // Keeps a long name on one line.
    row.playerNameText->style.wrap = false;
    // The binding to the "you" text is prepared but left disabled, so it does not replace the
    // names of other players. The text is then cleared in case the binding has already filled it
    // in.
    Localize(*row.playerNameText, "league_you").SetEnabled(false);
    row.playerNameText->SetText("");
    // The rules put the crown 115 short of the name's width from its anchor.
    const Vec2 crownAnchor{(NameLeft + 115 + 38) / RowSize.x, 0.58};
    // The anchor is (236 + 115 + 38) / 780, about 0.499 of the row. Moved by the name's width less
    // 115, the crown lands 38 past the end of the name: for a name 200 wide, 389 + 85 = 474, and
    // the name ends at 436.
    row.crown = Picture(row, At(crownAnchor, {}, 56), "crown");

    row.levelText = Label(row, At(Anchor::Right, {-30, 5}, {150, 70}).Pivot(Anchor::Right), "", 42);
    row.levelText->style.align = Anchor::Right;
}

void BuildSlot(Node& root) {
    // The row is a child of the slot, so it can move or scale while the slot keeps its place in
    // the column.
    auto& row = Group(Put(root, At(Anchor::Top, {}, SlotSize)), "Row", At({}, RowSize)).Add<PlayerLabel>();
    row.defaultLabelSprite = UiSkin::Panel(Tone::Cream, 30);
    row.youLabelSprite = UiSkin::Panel(Tone::Green, 30);
    row.firstLabelSprite = UiSkin::Panel({Color::Hex(0xFFE27A), Tone::Gold.face}, 30);
    // Added first, so that the panel lies behind everything else in the row.
    row.labelImage = Picture(row, Fill(), row.defaultLabelSprite);
    AddPlace(row);
    row.flagImage = Picture(row, At(Anchor::Left, {168, 5}, {84, 58}), "progression/flags/1");
    // Takes the same spot as the flag, so a row is meant to show one or the other.
    row.playerIconImage = Picture(row, At(Anchor::Left, {168, 5}, 76), "sushi");
    AddNameAndLevel(row);
    row.defaultNameColor = row.prizePlaceNameColor = UiColor::Ink;
    row.defaultLevelColor = UiColor::SoftInk;
    row.prizePlaceLevelColor = Tone::Gold.lip;
    row.youNameColor = row.youLevelColor = Color::White;
}

void BuildReward(Node& root) {
    // One place for the three icons, of which a reward needs a single one.
    constexpr Place IconPlace = At(Anchor::Left, {}, 84).Pivot(Anchor::Left);
    auto& reward = Put(root, Sized(84)).Add<RewardElement>();
    reward.softCurrencyIcon = Picture(root, IconPlace, "coin").Self();
    reward.hardCurrencyIcon = Picture(root, IconPlace, "crystal").Self();
    reward.presentIcon = Picture(root, IconPlace, "gift").Self();
    reward.countText = Label(root, At(Anchor::Left, {}, {220, 84}).Pivot(Anchor::Left), "", 54);
    reward.countText->style.align = Anchor::Left;
}

}  // namespace

void RegisterLeagueTemplates() {
    // AddLeagueScreen renders pictures of these cups, so this has to happen before it.
    Cups::RegisterTemplates();
    Resources::RegisterTemplate("League/Slot", BuildSlot);
    Resources::RegisterTemplate("League/Reward", BuildReward);
    Resources::RegisterTemplate("League/Plus",
                                [](Node& root) { Picture(Put(root, Sized(34)), Fill(), "plus", UiColor::SoftInk); });
}
