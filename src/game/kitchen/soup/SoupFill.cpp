/*
 * Gives the soup in the bowl its look and its level. The kind of soup goes to the surface's
 * material and to its WaterCollision, while the level is a blend between two marker nodes.
 */
#include "game/kitchen/soup/SoupFill.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/Sounds.h"
#include "game/kitchen/soup/WaterCollision.h"

void SoupFill::SetSoupSubstanceData(SoupSubstanceDataPtr data) {
    if (data) soupSubstanceData = std::move(data);
    if (!soupSubstanceData) return;
    soupPlane->Require<MeshRenderer>().SetMaterial(soupSubstanceData->soupMaterial);
    soupPlane->Require<WaterCollision>().SetSoupData(*soupSubstanceData);
}

void SoupFill::SetFill(float fillAmount) {
    // With the markers at heights 1 and 3, a fill of 0.5 puts the surface at 2. The x and z of the
    // surface are left alone.
    const float height = Math::Mix(minFillPosition->Position().y, maxFillPosition->Position().y, fillAmount);
    soupPlane->SetPosition(soupPlane->Position().WithY(height));
    soupPlane->SetLocalScale(Math::Mix(minFillPosition->LocalScale(), maxFillPosition->LocalScale(), fillAmount));
    // The exchange returns the old flag, so the effect is started by the first call only.
    if (!std::exchange(isSoupPSEnabled, true) && soupPS) soupPS->Play();
    Sounds::Play(&Sounds::fillSoupBowl);
}

bool SoupFill::IsInSoupSphere(Vec3 point) const {
    return Vec3::Distance(soupSphereBounds->Position(), point) <= sphereBoundsSize;
}
