#pragma once

#include "game/core/Singleton.h"
#include "game/idle/room/RoomItemData.h"

class ObjectFocuser;
class Room;
class RoomItem;

/// Opens and closes the restaurant, which it builds under its own node, and passes each purchase on.
class RoomShower : public Singleton<RoomShower> {
public:
    /// Ignored unless the room is closed.
    void ShowRoom(bool isShowBlackScreen);
    /// The back button: perhaps an interstitial, then `UpgradeRoom`.
    void HideRoom();
    /// Closes the room and returns to the start screen.
    void UpgradeRoom();
    /// Ends whatever tutorial runs, and destroys the room.
    void UnloadRoom();
    /// Whether the room is open, and neither on its way anywhere nor in the middle of a reward.
    bool CanLeave() const;
    /// Whether a bar is filling up to its present. Until that shows, the room neither closes nor sells anything.
    bool IsPresentDue() const;
    ::ObjectFocuser& ObjectFocuser() const;

    /// Copies the terms of `json_room` over the items, for when there is no room to do so.
    void ApplyRoomTable();
    /// The product of the present multipliers of the items of these types.
    float GetMultiplier(std::initializer_list<RoomItemType> itemType) const;
    bool IsAnyUpgradeAvailable() const;
    void UpgradeItem(RoomItem& roomItem);

    void ShowTutorial();
    void ShowExtraTutorial();
    /// These tell the tutorial that its purchase was made.
    void HideTutorial();
    void HideExtraTutorial();

    using UpdradeItemDelegate = Event<const IdleRoom::RoomItemData&>;
    static inline auto& OnUpgradeItem = RunStatic<UpdradeItemDelegate>();

    Prefab<Room> roomPrefab;
    /// Empty while closed.
    Ref<Room> room;
    /// In the order of `json_room`.
    IdleRoom::RoomItemList items;

protected:
    void Setup() override;

private:
    enum class State { Closed, Opening, Open, Closing };

    void OnStart() override;
    Task Opening(bool isShowBlackScreen);
    void BuildRoom();
    Task StartTutorials();
    Task Closing();

    State state = State::Closed;
    /// Real time of the last opening.
    double time = 0;
};
