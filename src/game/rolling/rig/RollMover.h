#pragma once

#include "engine/Core.h"
#include "game/core/level/ABVersion.h"
#include "game/rolling/IngredientTypes.h"

class PlayerRoll;

/// Moves the rig down the track: on the table while the finger is held, and hovering otherwise.
class RollMover : public Component {
public:
    /// How the rig throbs while it rolls an ingredient.
    struct ScaleSettings {
        IngredientTypes type;
        float duration, xForce, yForce;
        ABVersion version;
    };

    static constexpr float MinHeightLevel = 0;

    void Dive(bool isDiving);
    /// `isOnDeck`: the roll rubs on the bare table.
    void UpdateMove(bool isOnDeck);
    Vec3 GetDestination(bool isOnDeck) const;
    /// Starts the ingredient's punch, unless one is running.
    void UpdateScale(IngredientTypes ingredientType);
    /// Undoes the speed stages.
    void Reset() { moveSpeed = defaultSpeed; }
    float MaxHeightLevel() const;

    /// Units a second: forwards, down, and up again.
    static inline float& moveSpeed = RunStatic<float>(5.f);
    static inline float& diveSpeed = RunStatic<float>(15.f);
    static inline float& restSpeed = RunStatic<float>(15.f);
    /// The share of its speed that it loses on the bare table.
    static inline float& deckInfluanceSpeed = RunStatic<float>(0.1f);
    /// The first row also serves the ingredients that have none.
    static std::vector<ScaleSettings>& scales;

    bool IsDiving = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ListenForDive();
    Task Tutorial();
    void EndTutorialFreeze();
    Task ScalingRoll(float duration, float xForce, float yForce);

    Ref<PlayerRoll> playerRoll;
    float defaultSpeed = 0;
    /// Whether the squash has played since the last press, and the stretch since the last release.
    bool touchDown = false, touchUp = false;
    bool _isScaling = false;
    Tween scaleTweener;
    bool isTutorialFreezing = false;
};
