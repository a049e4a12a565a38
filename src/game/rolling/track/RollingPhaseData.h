#pragma once

#include "game/core/level/GamePhase.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/IOrder.h"

class LevelObject;
class PlayerRoll;
class RollOrder;
class XSystem;
namespace Phases::Rolling {
class RollingPhase;
}

/// A level's rolling mini-game: its track, its filling and what the order asks for. It also answers for the result,
/// since the row of a run that a saw ended goes on showing that of the replay.
class RollingPhaseData : public GamePhase, public IOrder {
public:
    using GoodIngredient = LevelData::GoodIngredient;

    void Read(const DataReader& data) override;
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;
    Handover Brings() const override { return Handover::Roll; }
    void LaunchPhase();
    void LaunchLevelObject();

    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Rolling; }
    /// Not clamped: penalties can take it below 0.
    int GetResult() override;

    /// The filling's template; null when none is named.
    const Node* RollSkin() const { return filling.Load(); }
    const std::vector<GoodIngredient>& GoodIngredients() const { return _goodIngredients; }
    const std::vector<IngredientTypes>& BadIngredients() const { return _badIngredients; }
    bool IsBonus() const { return _isBonus; }
    bool IsShowOrderField() const { return !_isBonus; }
    bool HaveOrder() const { return true; }

    // Those of the running phase; they throw when there is none.
    ::LevelObject& LevelObject() const;
    Phases::Rolling::RollingPhase& RollingPhase() const;
    ::PlayerRoll& PlayerRoll() const;
    ::XSystem& XSystem() const;
    ::RollOrder& RollOrder() const;

    SoftLink track;
    SoftLink filling;
    /// A bonus roll always scores 100.
    bool _isBonus = false;
    std::vector<GoodIngredient> _goodIngredients;
    std::vector<IngredientTypes> _badIngredients;

private:
    Ref<Phases::Rolling::RollingPhase> _rollingPhase;
    Ref<::LevelObject> _levelObject;
    /// The grid row in which the track starts.
    int curentPosition = 0;
    /// What the track last answered.
    float resultFraction = 0;
};
