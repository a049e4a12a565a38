#pragma once

#include "game/progression/league/LeaderBoardSystem.h"

class Canvas;
class PlayerLabel;
class RectTransform;
class ScrollView;

/// The league table. It opens as it was last shown, and then plays the player's climb since. Its children are the
/// slots, a column from first place down, in each of which lies a row.
class PlayersView : public Component {
public:
    /// The height of the window through which the table scrolls.
    static constexpr float ViewportHeight = 727.2f;

    void ShowIdlePlayers();
    void UpdatePlayersPosition() { StartTask(Climbing()); }
    void CreateLeagueLabels(const LeaderBoardSystem::League& league);
    void DeleteLabels();

    static bool IsCanGoToNextLeague();
    /// Whether the player has just passed the top of the last league.
    static bool IsEndOfLastLeague();
    void UpgradeToNextLeague() { StartTask(Promoting()); }
    /// Counts the climb as shown, and lets the table scroll.
    void CancelAnimation();
    /// Draws the player's row over the others, or no longer.
    void EnableYouLabelCanvasOverride(bool enable);
    /// Scrolls to the row of a player.
    void SnapToLabel(int labelId, float time, float delay);

    /// In the order that the table opened in.
    const std::vector<Ref<PlayerLabel>>& Labels() const { return labels; }

    /// A slot with its row.
    Prefab<> elementPrefab;
    /// Anchored at the top of the window, with its pivot at its own bottom.
    Ref<RectTransform> contentRT;
    Ref<ScrollView> scrollRect;
    float transitionDelay = 1;

private:
    /// Throws when the player has no row.
    PlayerLabel& LabelOf(int id) const;
    void AddLabel(const IdlePlayer& entry);
    void MoveRowsToSlots(const std::vector<IdlePlayer>& order);
    void SlidePlayerRow(int newPlace);
    Task Climbing();
    Task DropOvertaken(std::vector<IdlePlayer> overtaken);
    Task UpdatingRows(std::vector<IdlePlayer> order);
    Task Promoting();

    Ref<Canvas> youLabelCanvas;
    float contentSizeY = 0;
    float transitionDuration = 4;
    std::vector<Ref<PlayerLabel>> labels;
};
