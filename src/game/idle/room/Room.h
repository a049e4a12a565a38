#pragma once

#include "engine/Core.h"

class Camera;
class CrystalsTutor;
class KitchenUnlockDisplay;
class RoomItem;

namespace IdleRoom {
struct JSONRoom;
}

namespace Idle {
class IdleKitchen;
}

/// The restaurant while it is on screen: its items, their buttons and the effects of a purchase.
class Room : public Component {
public:
    using Places = std::vector<Ref<Node>>;

    /// Copies the terms of `json_room` over the items' states.
    void SetJSON(const std::optional<IdleRoom::JSONRoom>& jsonRoom);
    /// Builds one item a frame, and then frees the camera.
    Task LoadItems();
    void UpdateAllButtons();
    void CloseAllButtons();
    void ItemsRewardWallsUpdate();
    /// Takes the buttons off the screen and holds the camera.
    void ClearRoom();
    /// Celebrates a purchase and passes it on to the shower.
    void UpgradeItem(RoomItem& roomItem);
    void InstantiateUpgradeEffect(const Places& effectPositions);

    Ref<Camera> eye;
    /// The items that the first and the extra tutorial ask for.
    int _tutorialTableId = 1;
    int _extraTutorialTableId = 1;
    Ref<Idle::IdleKitchen> _idleKitchen;
    Prefab<> upgradeEffectPrefab;
    /// In the order of `json_room`.
    std::vector<Ref<RoomItem>> roomItems;
    Places UpgradeEffectTransform;
    Places UpgradeKitchenEffectTransform;
    Places _upgradeFenceEffectTransforms;
    Places _upgradeOutsideTressEffectTransforms;
    Places _upgradeOutsideLampsEffectTransforms;
    Ref<KitchenUnlockDisplay> _kitchenUnlockDisplay;
    Ref<CrystalsTutor> crystalsTutor;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Places EffectPlacesOf(RoomItem& roomItem) const;
};
