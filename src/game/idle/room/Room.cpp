/*
 * Passes the room's events on to its items and celebrates purchases. `LoadItems` builds the views
 * and buttons; from then on each late update moves the buttons, and each change of money refreshes
 * them. A purchase comes in from `RoomItem::UpgradeItem`, plays its effects here and goes on to
 * `RoomShower`. `ClearRoom` removes the buttons and stops the camera mover, but leaves the views
 * standing.
 */
#include "game/idle/room/Room.h"

#include "game/core/save/PlayerData.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/RoomShower.h"

void Room::OnEnable() {
    PlayerData::Instance().money.OnChange.Subscribe(this, [this](int) { UpdateAllButtons(); });
}

void Room::OnDisable() {
    // With no player data left there is nothing to unsubscribe from.
    if (PlayerData* player = PlayerData::Existing()) player->money.OnChange.Unsubscribe(this);
}

void Room::OnLateUpdate() {
    for (const Ref<RoomItem>& item : roomItems) item->UpdateButtonPosition();
}

void Room::SetJSON(const std::optional<IdleRoom::JSONRoom>& jsonRoom) {
    IdleRoom::RoomItemList items;
    // The list shares the items' data, so what the table changes shows in the items too.
    for (const Ref<RoomItem>& item : roomItems) items.push_back(item->data);
    IdleRoom::ApplyTable(jsonRoom, items);
}

Task Room::LoadItems() {
    for (int i = 0; i < int(roomItems.size()); ++i) {
        RoomItem& item = *roomItems[size_t(i)];
        item.SetState();
        // Positions count from 0, so with both ids at 1 the second item gets both fingers.
        item.SetUpgradeButton(i == _tutorialTableId, i == _extraTutorialTableId);
        co_await NextFrame();
    }
    Self().Require<RoomCameraMover>().SetActive(true);
}

void Room::UpdateAllButtons() {
    for (const Ref<RoomItem>& item : roomItems) item->UpdateButton();
}

void Room::CloseAllButtons() {
    for (const Ref<RoomItem>& item : roomItems) item->CloseButton();
}

void Room::ItemsRewardWallsUpdate() {
    for (const Ref<RoomItem>& item : roomItems) item->RewardWallUpdate();
}

void Room::ClearRoom() {
    for (const Ref<RoomItem>& item : roomItems) item->Clear();
    Self().Require<RoomCameraMover>().SetActive(false);
}

Room::Places Room::EffectPlacesOf(RoomItem& roomItem) const {
    switch (roomItem.data->itemType) {
        case RoomItemType::WallFloor: return UpgradeEffectTransform;
        case RoomItemType::KitchenWallFloor: return UpgradeKitchenEffectTransform;
        case RoomItemType::OutsideTree: return _upgradeOutsideTressEffectTransforms;
        case RoomItemType::OutsideLamp: return _upgradeOutsideLampsEffectTransforms;
        case RoomItemType::OutsideFence: return _upgradeFenceEffectTransforms;
        default: return {roomItem.Self()};
    }
}

void Room::UpgradeItem(RoomItem& roomItem) {
    constexpr int EffectsAtEachPlace = 2;
    // Three places for the fence, for example, make 6 effects.
    for (int i = 0; i < EffectsAtEachPlace; ++i) InstantiateUpgradeEffect(EffectPlacesOf(roomItem));
    // Needed besides the subscription to money: an upgrade for crystals or an advert leaves the
    // money alone, yet changes what the button offers.
    UpdateAllButtons();
    RoomShower::Instance().UpgradeItem(roomItem);
}

void Room::InstantiateUpgradeEffect(const Places& effectPositions) {
    constexpr float Height = 5;
    for (const Ref<Node>& place : effectPositions) {
        Instantiate(upgradeEffectPrefab, place->Position() + Vec3::Up * Height, upgradeEffectPrefab->LocalRotation());
    }
}
