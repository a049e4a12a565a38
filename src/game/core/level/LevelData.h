#pragma once

#include "game/core/controls/UIElements.h"
#include "game/core/inventory/Character.h"
#include "game/core/level/GamePhase.h"
#include "game/rolling/IngredientTypes.h"

class EnvironmentData;

/// One order: its customer, its rewards and its phases. Levels last for the whole run, so a plain pointer may be kept.
class LevelData {
public:
    enum class LevelTypes { Common, Bonus, NewIngredient };
    /// With `Chest`, the level ends with its `present`.
    enum class ChestBox { Common, Chest };
    enum class LevelOrderType { NONE, ROLL, SASHIMI, Noodles, Nigiri, Soup, Salat };
    enum class LevelObjecType { Ingredients, Obstacles, RollGateChanger };

    /// An ingredient and the rolled length of it that is wanted.
    struct GoodIngredient {
        IngredientTypes _ingredientType = IngredientTypes::None;
        float _length = 0;

        void Read(const DataReader& data);
    };

    void Read(const DataReader& data);
    /// Has every descriptor that takes part lay out its part of the kitchen.
    void Prepare();
    void ResetVersion();

    bool RewardLevel() const { return rewardLevel; }
    /// False whenever the key system is off.
    bool WithKey() const;
    bool WithCrystal() const { return withCrystal; }
    const SpritePtr& LevelSprite() const { return levelSprite; }
    LevelTypes LevelType() const { return _levelType; }
    ChestBox Chest() const { return _chestBox; }
    IngredientTypes NewIngredientType() const { return _newIngredient; }
    Inventory::Item* ProgressItemPresent() const { return progressItemPresent; }
    Inventory::Item* RewardItem() const { return _rewardItem; }
    LevelOrderType OrderType() const { return _orderType; }
    /// Null when the level has no icon of its own.
    const UIElements::OrderIcon* OrderIcon() const { return orderIcon.iconSprite ? &orderIcon : nullptr; }
    Inventory::Character* Character() const { return character; }
    bool IsNoodlesOrderType() const { return _orderType == LevelOrderType::Noodles; }
    /// Loads the template of every phase.
    bool IsHavePlatePhase() const;
    const std::vector<std::unique_ptr<GamePhase>>& LevelStages() const { return levelStages; }

    /// Its key in `json_levels`.
    std::string name;
    std::shared_ptr<EnvironmentData> environmentData;
    Inventory::Character* character = nullptr;
    LevelTypes _levelType = LevelTypes::Common;
    IngredientTypes _newIngredient = IngredientTypes::None;
    Inventory::Item* progressItemPresent = nullptr;  ///< What the progress screen works towards.
    Inventory::Item* _rewardItem = nullptr;
    ChestBox _chestBox = ChestBox::Common;
    LevelOrderType _orderType = LevelOrderType::ROLL;
    bool withKey = false;
    bool withCrystal = false;
    UIElements::OrderIcon orderIcon;
    bool rewardLevel = false;  ///< A reward guest's level, which counts as an extra one.
    SpritePtr levelSprite;
    Inventory::Item* present = nullptr;
    std::vector<std::unique_ptr<GamePhase>> levelStages;
};

/// A sprite by its name below `data/sprites`, such as "orders/roll".
void ReadValue(const DataReader& data, SpritePtr& sprite);
