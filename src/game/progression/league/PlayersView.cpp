/*
 * Builds the table from the levels that were last shown and then animates it to the current ones.
 * ShowIdlePlayers makes a slot and a row per entry and starts Climbing, in which the player's row
 * slides, the overtaken rows drop and the scroll follows, all timed by transitionDelay and
 * transitionDuration. Slots keep their order and stand for places; rows change parents, so they
 * are looked up by player id and not by index. A climb ends in CancelAnimation or goes on to
 * Promoting.
 */
#include "game/progression/league/PlayersView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/league/LeaderBoardTutorial.h"
#include "game/progression/league/PlayerLabel.h"
#include "game/progression/league/WidgetLeaderBoard.h"

namespace {

constexpr int You = LeaderBoardSystem::PlayerId;
constexpr float Padding = 40;
/// How far below the top of the window a row is held while it is followed.
constexpr float FocusDepth = 450;
// A climb of 3 places takes 0.5 s and one of 12 takes 2 s, where LongestClimbSeconds caps it, so
// 30 places also take 2 s.
constexpr float PlacesPerSecond = 6;
constexpr float LongestClimbSeconds = 2;
constexpr float DropSeconds = 0.2f;

LeaderBoardSystem& System() {
    return LeaderBoardSystem::Instance();
}

const LeaderBoardSystem::League& ShownLeague() {
    return System().GetLeagueByLevel(System().GetPlayer().temporaryLevel);
}

int IndexOfPlayer(const std::vector<IdlePlayer>& order) {
    return int(std::ranges::find(order, You, &IdlePlayer::id) - order.begin());
}

/// A league's entries, and the player even after leaving it, with the highest of a level first.
std::vector<IdlePlayer> Standings(const LeaderBoardSystem::League& league, float IdlePlayer::* level) {
    std::vector<IdlePlayer> order = System().GetPlayers(league);
    if (IndexOfPlayer(order) == int(order.size())) order.push_back(System().GetPlayer());
    // Stable, so entries of equal level keep their order, and a player appended above comes after
    // the others of that level.
    std::ranges::stable_sort(order, std::greater(), level);
    return order;
}

PlayerLabel::State StateOf(const IdlePlayer& entry, size_t index) {
    using enum PlayerLabel::State;
    if (entry.id == LeaderBoardSystem::PlayerId) return You;
    return index == 0 ? First : Default;
}

}  // namespace

void PlayersView::ShowIdlePlayers() {
    // An unfinished climb would go on using rows that CreateLeagueLabels is about to destroy.
    StopTasks();
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
    CreateLeagueLabels(ShownLeague());
    UpdatePlayersPosition();
}

void PlayersView::CreateLeagueLabels(const LeaderBoardSystem::League& league) {
    DeleteLabels();
    contentSizeY = Padding;
    for (const IdlePlayer& entry : Standings(league, &IdlePlayer::temporaryLevel)) AddLabel(entry);
    contentRT->SetSize({contentRT->Size().x, contentSizeY});
    Self().Require<LayoutGroup>().Rebuild();
}

void PlayersView::AddLabel(const IdlePlayer& entry) {
    const size_t index = labels.size();
    Node& slot = Instantiate(elementPrefab, this);
    PlayerLabel& label = *slot.GetInChildren<PlayerLabel>();
    label.SetPlayerId(entry.id);
    label.SetPlaceNumber(int(index) + 1);
    label.SetName(entry.nickname);
    label.SetLevel(int(entry.level));
    label.SetFlag(System().Flags()[size_t(entry.flagIndex) % System().Flags().size()]);
    label.SetFlagActive(entry.id != You);
    label.SetState(StateOf(entry, index));
    label.Show(float(index) / 50 + 0.1f);
    contentSizeY += RectTransform::Of(slot).Size().y;
    labels.push_back(label);
}

void PlayersView::DeleteLabels() {
    // At once, because a slot is known by its index.
    while (Self().ChildCount() > 0) DestroyNow(Self().Child(0));
    // The rows went with their slots. AddLabel also takes the next index from the size of this
    // list, so it has to restart at 0.
    labels.clear();
}

PlayerLabel& PlayersView::LabelOf(int id) const {
    const auto found = std::ranges::find(labels, id, [](const auto& label) { return label->PlayerId(); });
    return *labels.at(size_t(found - labels.begin()));
}

// Compares addresses, so it relies on both calls returning references to the same stored leagues.
bool PlayersView::IsCanGoToNextLeague() {
    return &ShownLeague() != &System().GetCurrentLeague();
}

// With a maxLevel of 50, a climb from 48 to 51 counts, but one that stops at 50 does not, nor one
// that starts from 50.
bool PlayersView::IsEndOfLastLeague() {
    const IdlePlayer player = System().GetPlayer();
    const float top = System().GetCurrentLeague().maxLevel;
    return player.temporaryLevel < top && player.level > top;
}

void PlayersView::CancelAnimation() {
    System().UpdateTemporaryLevel(You);
    WidgetLeaderBoard::isAnimation = false;
    scrollRect->SetEnabled(true);
}

void PlayersView::EnableYouLabelCanvasOverride(bool enable) {
    if (!youLabelCanvas)
        youLabelCanvas = LabelOf(You).Self().Add<Canvas>([](Canvas& canvas) { canvas.sortingOrder = 1; });
    youLabelCanvas->SetEnabled(enable);
}

void PlayersView::SnapToLabel(int labelId, float time, float delay) {
    const float slotY = RectTransform::Of(LabelOf(labelId).Self().Parent()).AnchoredPosition().y;
    // At -contentSizeY the top of the table meets the top of the window, and at -ViewportHeight
    // the bottoms meet. With a content of 2000, a slot at -1000 gives -1450, which holds it 450
    // below the window's top; one at -200 gives -2250, limited to -2000. The outer Min wins when
    // the table is shorter than the window.
    const float y = Math::Min(Math::Max(-contentSizeY - slotY - FocusDepth, -contentSizeY), -ViewportHeight);
    Tween::KillAll(contentRT->Self());
    contentRT->TweenAnchoredY(y, time).Delay(delay).Ease(Ease::Linear);
}

Task PlayersView::Climbing() {
    co_await Wait(0.1f);
    SnapToLabel(You, 0, 0);
    if (!System().IsPlayerLevelUpgraded()) co_return CancelAnimation();
    co_await Wait(0.3f);

    const std::vector<IdlePlayer> order = Standings(ShownLeague(), &IdlePlayer::level);
    const bool leavesLeague = IsCanGoToNextLeague() || IsEndOfLastLeague();
    const int oldIndex = LabelOf(You).PlaceNumber() - 1;
    const int newIndex = IndexOfPlayer(order);
    EnableYouLabelCanvasOverride(true);
    // Starts first but waits for transitionDelay, so SlidePlayerRow still reads the old place from
    // the row, and has set transitionDuration by the time this task needs it.
    StartTask(UpdatingRows(order));
    MoveRowsToSlots(order);
    SlidePlayerRow(newIndex + 1);
    // Measures the slot that now holds the row, so it has to come after MoveRowsToSlots.
    SnapToLabel(You, transitionDuration, transitionDelay);
    // Going from index 5 to 2 takes the entries 3, 4 and 5. Without a rise in place both ends are
    // equal and nothing drops.
    co_await DropOvertaken({order.begin() + newIndex + 1, order.begin() + std::max(oldIndex, newIndex) + 1});

    co_await Wait(transitionDuration + 0.5f);
    EnableYouLabelCanvasOverride(false);
    if (leavesLeague) {
        UpgradeToNextLeague();
    } else {
        CancelAnimation();
    }
}

void PlayersView::MoveRowsToSlots(const std::vector<IdlePlayer>& order) {
    for (int i = 0; i < int(order.size()); ++i) {
        Node& row = LabelOf(order[i].id).Self();
        const Vec3 shownAt = row.Position();
        row.SetParent(Self().Child(i), Keep::Local);
        // The row lies in its new slot but is put back where it was seen, so that SlidePlayerRow
        // can bring its offset to zero.
        if (order[i].id == You) row.SetPosition(shownAt);
    }
}

void PlayersView::SlidePlayerRow(int newPlace) {
    PlayerLabel& row = LabelOf(You);
    transitionDuration =
        Math::Min(float(std::abs(row.PlaceNumber() - newPlace)) / PlacesPerSecond, LongestClimbSeconds);
    RectTransform::Of(row).TweenAnchoredPosition({}, transitionDuration).Delay(transitionDelay).Ease(Ease::Linear);
    Tween::Scale(row, 1.1f, 0.4f).Delay(transitionDelay);
    Tween::Scale(row, 1, 0.4f).Delay(transitionDelay + transitionDuration);
}

/// They stay at their old places until the player's row passes, the lowest dropping first.
Task PlayersView::DropOvertaken(std::vector<IdlePlayer> overtaken) {
    const float slotHeight = elementPrefab->Require<RectTransform>().Size().y;
    for (const IdlePlayer& bot : overtaken) RectTransform::Of(LabelOf(bot.id)).SetAnchoredPosition({0, slotHeight});
    co_await Wait(transitionDelay - DropSeconds);
    for (size_t i = 0; i < overtaken.size(); ++i) {
        // The wait above ended DropSeconds early, so a row lands just as the player's row reaches
        // its old place. With three rows and 0.6 s the delays are 0.6, 0.4 and 0.2, from the
        // highest row to the lowest.
        const float delay = transitionDuration * (1 - float(i) / float(overtaken.size()));
        RectTransform::Of(LabelOf(overtaken[i].id)).TweenAnchoredY(0, DropSeconds).Delay(delay);
    }
}

Task PlayersView::UpdatingRows(std::vector<IdlePlayer> order) {
    co_await Wait(transitionDelay);
    for (int i = 0; i < int(order.size()); ++i) {
        PlayerLabel& row = LabelOf(order[i].id);
        if (order[i].id == You) {
            const auto show = [&row](float place) { row.SetPlaceNumber(Math::RoundToInt(place)); };
            Tween::Value(row, float(row.PlaceNumber()), float(i + 1), transitionDuration, show).Ease(Ease::Linear);
        } else {
            row.SetPlaceNumber(i + 1);
        }
    }
    co_await Wait(transitionDuration);
    for (size_t i = 0; i < order.size(); ++i) {
        PlayerLabel& row = LabelOf(order[i].id);
        row.SetLevel(int(order[i].level));
        if (const auto state = StateOf(order[i], i); state != row.CurrentState()) row.SetState(state);
    }
    if (order.front().id == You) {
        LabelOf(You).Pulse();
        LabelOf(You).ShowCrown();
    }
}

Task PlayersView::Promoting() {
    const Ref<WidgetLeaderBoard> window = UIScreens::Instance().GetElement<WidgetLeaderBoard>();
    co_await Wait(1.5f);
    co_await While([window] { return window->leaderBoardTutorial->IsExplaining(); });
    if (System().GetPlayer().temporaryLevel >= System().GetCurrentLeague().maxLevel) co_return CancelAnimation();
    // Takes the completed league from the temporary level, so it runs before CompleteShownLeague.
    window->ShowPopup();
    System().CompleteShownLeague();
}
