#pragma once

#include "engine/Core.h"
#include "game/rolling/boost/IXSystemStage.h"

class WidgetXBoost;

/// The boost, which fills while sheets are rolled and drains otherwise. Its whole part picks the speed stage.
class XSystem : public Component {
public:
    static constexpr float MostMultiplier = 3.99f;

    void InitializeWithRoll(PlayerRoll& playerRoll);
    void BeginCollect();
    /// Starts the grace time.
    void EndCollect();
    /// Loses a whole step.
    void Deplete() { SetMultiplier(_multiplier - 1); }
    /// Leaves every stage above the first.
    void Stop();
    void Reset();

    float Multiplier() const { return _multiplier; }
    void SetMultiplier(float multiplier) { _multiplier = Math::Clamp(multiplier, 0, MostMultiplier); }
    float GetMultiplierAtStep(int step) const;

    /// The one initialised last.
    static inline auto& Instance = RunStatic<Ref<XSystem>>();

    /// What it gains in a second at each step.
    std::array<float, 3> stepMultipliers{};
    /// The seconds of grace after a sheet.
    float timeoutToDeplete = 1;
    /// What it loses in a second: after the grace time, and on the bare table.
    float speedTimeoutDeplete = 0.2f, speedBrakeDeplete = 1;
    /// At least four, from the slowest up.
    std::vector<Ref<IXSystemStage>> stages;

    bool IsActive = false;
    /// The whole part of the multiplier that was applied last.
    int Step = 0;

private:
    void OnUpdate() override;
    /// Changes the multiplier at a rate per second, and goes to the stage that it then calls for.
    void Change(float rate);
    void SelectStage(int index);

    float _multiplier = 0;
    /// The grace time left.
    float time = 0;
    bool isNowCollect = false;
    int selectedStage = -1;
    Ref<WidgetXBoost> _widgetXBoost;
    Ref<PlayerRoll> _playerRoll;
};
