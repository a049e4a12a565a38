#pragma once

#include "engine/Core.h"
#include "game/idle/room/RoomItemData.h"

class Room;
class UpgradeButton;

/// One upgradable thing in the room: it shows its current state, and sells the next through its button.
class RoomItem : public Component {
public:
    int Level() const { return data->Level(); }
    /// The view of the current state.
    Ref<Node> Table() const { return stateInstance; }
    Ref<::UpgradeButton> UpgradeButton() const { return upgradeButton; }
    bool IsSetTutorialFinger() const { return _isSetTutorialFinger; }
    bool IsSetExtraTutorialFinger() const { return _isSetExtraTutorialFinger; }
    bool IsCurrentStateReward() const;

    /// Builds the view of the saved state.
    void SetState();
    /// Goes back to state 0, in the save too.
    void StateBack();

    /// Makes the button; the flags say which tutorials' fingers point at it.
    void SetUpgradeButton(bool setTutorialFinger, bool setExtraTutorialFinger);
    void UpdateButton();
    /// Keeps the button, and a tutorial's finger, over the item.
    void UpdateButtonPosition();
    void OpenButton();
    void CloseButton();
    /// Destroys the button.
    void Clear();

    /// A tap on the buy button.
    void OnClick();
    void UpgradeItem();
    /// Counts an opening of the room against the wall before an advert-only state.
    void RewardWallUpdate();
    /// Makes the next state payable at this price, for the rest of the visit.
    void MakeAsSoft(int newPrice);
    /// These let the button answer during a tutorial, if it is the one that that points at.
    void ActivateTutorialTouch();
    void ActivateExtraTutorialTouch();

    /// Up to this global level no upgrade is offered for crystals.
    static constexpr int LastLevelWithoutCrystals = 15;

    std::shared_ptr<IdleRoom::RoomItemData> data;
    Ref<Node> upgradeButtonPosition;
    Prefab<::UpgradeButton> upgradeButtonPrefab;
    bool showUpgradeAnimation = true;
    /// In the locked kitchen: the button stays off.
    bool IsHided = false;

private:
    void OnEnable() override;
    /// Null for an item that stands by itself.
    Room* OwningRoom();
    void CallculatePosition();
    /// Switches the button off until the level at which crystals come into play, and on from then.
    void CheckForUpgradeButtonByCrystal();
    void SetButtonPos();
    void TryUpgradeItem();
    void Pay(const IdleRoom::RoomItemState& state);
    /// These save the balance, and show it in the wallet.
    static void SetNewMoneyValue(int count);
    static void SetNewCrystalsValue(int count);
    void ShowNotEnoughMoneyText();
    void ShowNotEnoughCrystalsText();
    void UpdateRoomLevel() const;

    Ref<Room> m_Room;
    Ref<::UpgradeButton> upgradeButton;
    Ref<Node> stateInstance;
    bool _isSetTutorialFinger = false;
    bool _isSetExtraTutorialFinger = false;
};
