/*
 * Holds the widgets, sprites and colours of a single table row, and the facts that others read
 * back from it: whose row it is, its place and its look. PlayersView fills a row through the
 * setters, finds it again by its id, and later changes place, level and state as the player
 * climbs.
 */
#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class UiImage;
class UiText;

/// One row of the league table.
class PlayerLabel : public Component {
public:
    // You wins over First: StateOf in PlayersView gives the player's row You even at index 0.
    enum class State { Default, You, First };

    void Show(float delay);
    void Hide() { Self().SetActive(false); }
    void SetState(State state);
    void ShowCrown();
    void Pulse();

    int PlayerId() const { return playerId; }
    void SetPlayerId(int id) { playerId = id; }
    /// From 1.
    int PlaceNumber() const { return placeNumber; }
    void SetPlaceNumber(int number);
    const std::string& PlayerName() const;
    void SetName(std::string name);
    void SetLevel(int level);
    void SetFlag(SpritePtr flag);
    /// Shows the flag, or else the player's own icon.
    void SetFlagActive(bool active);

    State CurrentState() const { return currentState; }
    Ref<UiText> PlaceNumberText() const { return placeNumberText; }
    Ref<UiImage> PlaceCircle() const { return placeCircle; }

    Ref<UiText> placeNumberText;
    Ref<UiImage> placeCircle;
    /// Its node also has a disabled `LocalizationText` with the word for the player.
    Ref<UiText> playerNameText;
    Ref<UiText> levelText;
    Ref<UiImage> labelImage, flagImage, playerIconImage;
    SpritePtr defaultLabelSprite, youLabelSprite, firstLabelSprite;
    Ref<Node> placeNumberLabel, firstPlaceNumberLabel;
    Color defaultLevelColor, youLevelColor, prizePlaceLevelColor;
    Color defaultNameColor, youNameColor, prizePlaceNameColor;
    Ref<UiImage> crown;

private:
    void SetLook(const SpritePtr& background, Color levelColor, Color nameColor);

    State currentState = State::Default;
    int playerId = 0;
    // Places start at 1, so 0 means that none has been given yet.
    int placeNumber = 0;
};
