#pragma once

#include "engine/Core.h"
#include "game/customers/EmotionType.h"

class DishMainEffect;
class Libra;
class PlayerRoll;
class SlicePhysic;
namespace Game {
class Plate;
}

/// What one phase leaves for a later one or for the customer. A field keeps its value until a writer replaces it.
struct GameStash {
    /// The cut pieces.
    static inline auto& RollsOnPlate = RunStatic<std::vector<Ref<Node>>>();
    static inline auto& PlayerRoll = RunStatic<Ref<::PlayerRoll>>();
    /// What the customer eats.
    static inline auto& FinishDish = RunStatic<Ref<Node>>();
    static inline auto& Slices = RunStatic<std::vector<Ref<SlicePhysic>>>();
    static inline auto& purifiedFish = RunStatic<Ref<Node>>();
    /// The take-away dish, which carries an `ISurvDish`.
    static inline auto& SurvingDish = RunStatic<Ref<Node>>();
    static inline auto& Libra = RunStatic<Ref<::Libra>>();
    static inline auto& AllNigiriFish = RunStatic<Ref<Node>>();
    /// The plate that the player chose.
    static inline auto& Plate = RunStatic<Ref<Game::Plate>>();
    static inline auto& DishMainEffectPrefab = RunStatic<Prefab<DishMainEffect>>();
    static inline auto& PersonFinishEmotion = RunStatic<EmotionType>(EmotionType::Default);
};
