#pragma once

#include "engine/Core.h"

class PlayerKnife;
class PlayerRoll;

/// Lines the rolls up along the counter, has the knife cut them, and hands the pieces on.
class CutPhase : public Component {
public:
    /// Call it before the phase starts. With `isSkip` the knife cuts by itself.
    void Launch(const Ref<PlayerRoll>& rig, bool isSkip);

    Prefab<PlayerKnife> knifePrefab;
    /// The room left between the last roll and the stashed ones.
    float _zRollsOffset = 5;

private:
    void OnStart() override;
    Task Slicing();
    void BringRollTo(Vec3 stop);
    void BringKnifeTo(Vec3 place);
    /// Answers the seconds that their icons take to reach them.
    float LineUpStash(Vec3 stop);
    std::vector<Ref<Node>> SplitRolls() const;

    Ref<PlayerRoll> playerRoll;
    Ref<PlayerKnife> playerKnife;
    bool _isSkip = false;
};
