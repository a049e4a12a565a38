#pragma once

#include "game/kitchen/noodles/NoodleData.h"

class Collider;
class NoodleExtruder;
class Rigidbody;

/// One link of a noodle.
struct NoodleChain {
    Ref<Rigidbody> rigidbody;
    Ref<Collider> collider;
    Ref<Node> transform;
    /// Seconds of wriggling left, once the timer is active.
    float timeToFreeze = 5;
    bool isActiveTimer = false;
};

/// A noodle as a chain of jointed links. It grows at its nozzle, wriggles into place once it is let go, and then
/// freezes, except in soup.
class NoodlePhysic : public Component {
public:
    static constexpr float DRAG = 0.3f, ANGULAR_DRAG = 3;
    /// The limit of the joints' swing in degrees, for links made from now on.
    static inline float& angle = RunStatic<float>(350.f);

    /// Adds a link inside the nozzle, from which the rest then hangs.
    void AddChain(NoodleExtruder& noodleExtruder);
    /// One physics step of growth.
    void Extrude(NoodleExtruder& noodleExtruder);
    /// Lets go of the nozzle.
    void EndExtrude();
    void ActiveFreezeTimer();

    float Lenght() const { return noodleData->segmentLenght * float(CountChain()); }
    int CountChain() const { return int(chains.size()); }
    int CountChainsWithin(const Bounds& bounds) const;
    /// False once the newest link has gone with its nozzle.
    bool IsWhole() const { return !chains.empty() && chains.front().transform; }
    bool IsFrozen() const;

    NoodleDataPtr noodleData;
    /// The newest link comes first.
    std::vector<NoodleChain> chains;
    /// Where the links are, in the noodle's space.
    std::vector<Vec3> points;

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Release(const NoodleChain& link);
    void GuardStretch();
};
