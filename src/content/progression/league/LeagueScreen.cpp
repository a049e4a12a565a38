/*
 * Builds the league's interface from a backdrop screen, a window widget and a completion popup.
 * The screen and the widget are registered for the same screen type, so the two belong together,
 * and the widget is added later to lie over the backdrop. Much of the work is wiring: nodes are
 * created and then handed to the game components that drive them. The window has to be filled
 * before its tutorial, which copies references from the widget. The "League/" templates come from
 * RegisterLeagueTemplates, which has to run first because the cup pictures are rendered during the
 * build.
 */
#include "content/progression/league/LeagueScreen.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/progression/league/Cups.h"
#include "content/progression/league/LeagueBackdrop.h"
#include "engine/ui/RectMask.h"
#include "game/progression/league/LeaderBoardPopup.h"
#include "game/progression/league/LeaderBoardTutorial.h"
#include "game/progression/league/LeagueCup.h"
#include "game/progression/league/PlayersView.h"
#include "game/progression/league/ScreenLeaderBoard.h"
#include "game/progression/league/WidgetLeaderBoard.h"
#include "game/progression/presents/LeagueCompletePresent.h"

using namespace Ui;

namespace {

// Common width of the cup field, the reward strip and the table, so their edges line up. In the
// 970 wide window it leaves 55 on either side.
constexpr float FieldWidth = 860;

LeagueCup& AddCup(Node& field, int league) {
    // Leagues 0, 1 and 2 stand at x = -280, 0 and 280. At 260 wide they are 20 apart and span 820
    // of the field's 860.
    auto& cup = Group(field, "League", At({float(league - 1) * 280, 0}, {260, 340})).Add<LeagueCup>();
    // Pivoted at its foot, so a change of scale makes the cup grow upwards from where it stands.
    // AddPicture reads the size of 170 set here.
    cup.cup = Group(cup, "Cup", At(Anchor::Bottom, {0, 84}, 170).Pivot(Anchor::Bottom));
    cup.flare = Cups::AddPicture(*cup.cup, league);
    cup.leagueNameText = LocalTitle(cup, At(Anchor::Bottom, {0, 46}, {280, 70}), Cups::NameKey(league), 54).Self();
    return cup;
}

PlayersView& AddTable(Node& window) {
    UiImage& well =
        Patch(window, At(Anchor::Bottom, {0, 66}, {FieldWidth, PlayersView::ViewportHeight + 24}).Pivot(Anchor::Bottom),
              Color::Hex(0xEBD5B0), 40);
    // The inset of 12 above and below uses up the 24 added to the well, so the viewport is exactly
    // ViewportHeight tall.
    Node& viewport = HitArea(well, "Viewport", Fill({0, 12}));
    viewport.Add<RectMask>();
    // The pivot is at the bottom and lies one ViewportHeight below the viewport's top, so at first
    // the content covers the viewport exactly. When it gets taller it extends upwards, with its
    // lower edge in place.
    Node& content = Group(viewport, "Content",
                          At(Anchor::Top, {0, -PlayersView::ViewportHeight}, {FieldWidth, PlayersView::ViewportHeight})
                              .Pivot(Anchor::Bottom));
    ColumnLayout& slots = Column(content, "Table", Fill(), 0);
    slots.align = Anchor::Top;
    slots.padding = {0, 20};

    auto& table = slots.Self().Add<PlayersView>();
    table.elementPrefab = "League/Slot";
    // The table and the scroll view refer to the same content rectangle, so a resize by one is
    // seen by the other.
    table.contentRT = RectTransform::Of(content);
    table.scrollRect = viewport.Add<ScrollView>();
    table.scrollRect->content = table.contentRT;
    return table;
}

RectTransform& AddTip(Node& parent, Vec2 position, float tipAt, const std::string& key) {
    // The pivot makes `position` the foot of the bubble. A tip at y = 90 therefore reaches up to
    // 280.
    UiImage& bubble = Bubble(parent, At(position, {800, 190}).Pivot(Anchor::Bottom), tipAt);
    LocalLabel(bubble, Fill({40, 30}), key, 48);
    return bubble.Box();
}

// Needs leaderBoardWindow and playersView to be set on the widget already, so it comes last in
// BuildWindow.
void AddTutorial(WidgetLeaderBoard& widget, Node& leaguesField, Node& rewardField) {
    auto& tutorial = widget.Self().Add<LeaderBoardTutorial>();
    widget.leaderBoardTutorial = tutorial;
    tutorial.shadowAmount = 0.55f;
    tutorial.shadowedElementsParent = widget.leaderBoardWindow;
    tutorial.playersView = widget.playersView;
    tutorial.leaguesField = leaguesField;
    tutorial.rewardField = rewardField;

    // Added to the widget after the window, so the tips lie over it rather than inside it. The
    // group starts hidden.
    Node& tips = Group(widget, "Tips");
    tutorial.tutorParent = tips;
    tutorial.tutor1 = AddTip(tips, {-20, 90}, 0.12f, "league_tip_places");
    tutorial.tutor2 = AddTip(tips, {0, 620}, 0.5f, "league_tip_cups");
    tutorial.tutor3 = AddTip(tips, {0, 240}, 0.5f, "league_tip_rewards");
    tips.SetActive(false);
}

void BuildWindow(WidgetLeaderBoard& widget) {
    Node& window = Panel(widget, At({0, -40}, {970, 1480})).Self();
    widget.leaderBoardWindow = window;
    Localize(Ribbon(window, At(Anchor::Top, {0, -20}, {820, 170}), ""), "league_title");

    Node& leaguesField = Patch(window, At(Anchor::Top, {0, -310}, {FieldWidth, 360}), Tone::Teal.face, 40).Self();
    // The cups are pushed in league order, so an index into leagueCups is a league's number.
    for (int league = 0; league < Cups::Count; ++league) widget.leagueCups.push_back(AddCup(leaguesField, league));

    Node& rewardField = Patch(window, At(Anchor::Top, {0, -576}, {FieldWidth, 128}), UiColor::Well, 40).Self();
    widget.rewardsElementsParent = Row(rewardField, "Rewards", Fill(), 16).Self();
    // This caption is the first child of the row that receives the rewards. The row is therefore
    // not empty to begin with, and code that clears it has to spare the caption.
    LocalLabel(widget.rewardsElementsParent, Sized(190, 84), "league_prize", 48, UiColor::SoftInk);
    widget.rewardElementPrefab = "League/Reward";
    widget.rewardsSeparatorPrefab = "League/Plus";

    widget.playersView = AddTable(window);
    AddTutorial(widget, leaguesField, rewardField);
}

void AddPopupCups(LeaderBoardPopup& popup, Node& card) {
    Node& stand = Group(card, "Cups", At({0, 260}, 420));
    Rays(stand, Sized(760), UiColor::Gold, 20);
    // popupElements is filled in the order cups, next league, prize, button. That differs from the
    // order on the card, where the prize at -20 lies above the next league at -185.
    popup.popupElements.push_back(RectTransform::Of(stand));
    // The cups are stacked in one place, and `cups` and `flares` are filled side by side, so one
    // league number serves both lists.
    for (int league = 0; league < Cups::Count; ++league) {
        Node& cup = Group(stand, "Cup");
        popup.cups.push_back(cup);
        popup.flares.push_back(Cups::AddPicture(cup, league));
    }

    // Created after the cups, so the tick lies over whichever is shown.
    popup.okCircle = Patch(stand, At({190, -130}, 140), Tone::Green.face).Box();
    popup.okIcon = Picture(popup.okCircle, Sized(100), "check");
}

void AddNextLeagues(LeaderBoardPopup& popup, Node& card) {
    Node& next = Group(card, "NextLeague", At({0, -185}, {800, 90}));
    popup.popupElements.push_back(RectTransform::Of(next));
    // Starts at 1 because the first league is not one that follows another. The list is therefore
    // shifted by one: leaguesOpen[0] is silver, with the key "league_silver_open".
    for (int league = 1; league < Cups::Count; ++league) {
        popup.leaguesOpen.push_back(LocalLabel(next, Fill(), Cups::NameKey(league) + "_open", 58).Self());
    }
}

LeaderBoardPopup& AddPopup(MainScene& scene) {
    // Put straight on the layer rather than added as a scene element, so no screen type is given
    // for it here. It is left inactive at the end.
    auto& popup = Group(scene.Layer(UiLayer::Menus), "LeaderBoardPopup").Add<LeaderBoardPopup>();
    Node& card = Panel(popup, Sized(900, 1160)).Self();
    AddPopupCups(popup, card);
    Localize(Ribbon(card, At(Anchor::Top, {0, -20}, {1020, 170}), ""), "league_complete");
    AddNextLeagues(popup, card);

    // The prize lies between the cup and the next league, so that its coins gather over the cup's foot and fly off
    // to the wallet above, clear of every line of text.
    UiImage& well = Patch(card, At({0, -20}, {760, 140}), UiColor::Well, 40);
    popup.popupElements.push_back(well.Box());
    popup.rewardsElementsParent = Row(well, "Rewards", Fill(), 20).Self();
    popup.rewardElementPrefab = "League/Reward";
    popup.rewardsSeparatorPrefab = "League/Plus";

    // The button sits in a group of its own size, and it is the group that goes into
    // popupElements.
    Node& foot = Group(card, "Foot", At(Anchor::Bottom, {0, 160}, MainButtonSize));
    popup.popupElements.push_back(RectTransform::Of(foot));
    popup.okButton = GameButton(foot, "LeagueOk", At({}, MainButtonSize), Tone::Green, "league_ok");
    popup.Self().SetActive(false);
    return popup;
}

}  // namespace

void AddLeagueScreen(MainScene& scene, LeagueCompletePresent& present) {
    auto& screen =
        scene.AddElement<ScreenLeaderBoard>(UiLayer::Menus, "ScreenLeaderBoard", {TypeScreen::LEADER_BOARD_SCREEN});
    // The alpha comes from the screen's own class, so the backdrop and the code that fades it
    // share one value.
    screen.bg = LeagueBackdrop(screen, ScreenLeaderBoard::BackdropAlpha);
    screen.backButton =
        IconButton<CustomButton>(screen, "Back", At(Anchor::TopLeft, {95, -98}, 124), Tone::Blue, "back");
    screen.backButton->reusable = screen.backButton->noShowingAnimation = true;

    auto& widget =
        scene.AddElement<WidgetLeaderBoard>(UiLayer::Menus, "WidgetLeaderBoard", {TypeScreen::LEADER_BOARD_SCREEN});
    BuildWindow(widget);
    widget.leaderBoardPopup = AddPopup(scene);
    // The present screen has to exist before this call. AddLeaguePresentScreen returns the
    // reference that is needed.
    widget.leaderBoardPopup->leagueCompletePresent = present;
}
