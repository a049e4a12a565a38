#pragma once

#include "engine/Core.h"

class Collider;
class ConfigurableJoint;
class Extruder;
class ExtruderShape;
class ExtruderShapeData;
class Rigidbody;

/// What one press of the extruder lays: a chain of links, with a piece of rice between each two. Only the links near
/// the nozzle are simulated; older ones stay where they have settled.
class ExtrudedTube : public Component {
public:
    struct Chain {
        /// These three are gone from an old link, and the first link never has a joint.
        Ref<Rigidbody> rigidbody;
        Ref<ConfigurableJoint> joint;
        Ref<Collider> boxCollider;
        Ref<Node> transform;
        /// The piece between it and the link before.
        Ref<ExtruderShape> shape;
        bool isAnchor = false;
        /// From the link before, when it was made.
        float distance = 0;
    };

    void Prepare(Extruder& nozzle, std::shared_ptr<ExtruderShapeData> data);
    /// After the release it grows on until it has its last piece.
    void Extrude(bool active);
    /// The pieces keep their pose from now on.
    void StopSimulate() { isSimulate = false; }
    bool IsExtrude() const { return isExtrude; }

    /// How far a link may bend from its neighbour, in degrees, and sink below it.
    static inline float& angleLimit = RunStatic<float>(7.f);
    static inline float& linearLimit = RunStatic<float>(0.2f);

    /// The newest comes first.
    std::vector<Chain> chains;

private:
    void OnUpdate() override;
    void Grow();
    void AddLink();
    const ExtruderShape& NextPiece();
    Chain CreateLink(const ExtruderShape& piece);
    void JoinToNewest(Chain& link, const ExtruderShape& piece);
    void RetireOldLinks();
    void UpdatePieces();

    std::shared_ptr<ExtruderShapeData> shapeData;
    Vec3 lastPositionExtrude;
    /// The length of the piece that is being pressed.
    float spacing = 0;
    Ref<Extruder> extruder;
    /// The finger is down for this tube.
    bool isActive = false;
    /// It still grows.
    bool isExtrude = false;
    bool isActitvePhysic = true, isActitveFlexible = true;
    bool isSimulate = true;
};
