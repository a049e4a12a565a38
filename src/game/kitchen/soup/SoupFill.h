#pragma once

#include "game/kitchen/soup/SoupSubstanceData.h"

class ParticleSystem;

/// The soup in the bowl: its kind and its level.
class SoupFill : public Component {
public:
    /// Null keeps the present kind.
    void SetSoupSubstanceData(SoupSubstanceDataPtr data);
    /// From 0, empty, to 1.
    void SetFill(float fillAmount);
    bool IsInSoupSphere(Vec3 point) const;

    Node& SoupPlane() const { return *soupPlane; }
    const SoupSubstanceDataPtr& SoupSubstanceData() const { return soupSubstanceData; }

    /// The surface, which carries a `WaterCollision`.
    Ref<Node> soupPlane;
    /// The surface's height and scale when the bowl is full, and when it is empty.
    Ref<Node> maxFillPosition, minFillPosition;
    SoupSubstanceDataPtr soupSubstanceData;
    /// The middle and the radius of what counts as in the soup.
    Ref<Node> soupSphereBounds;
    float sphereBoundsSize = 1;
    /// Starts with the first drop.
    Ref<ParticleSystem> soupPS;

private:
    bool isSoupPSEnabled = false;
};
