/*
 * Swaps the whole knife model for its loose parts and throws them, with the debris gone after a
 * few seconds.
 */
#include "game/rolling/cutting/KnifeDestroyer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float MinForce = 3, MaxForce = 5;
constexpr float DebrisSeconds = 3;

}  // namespace

void KnifeDestroyer::DestroyKnife() {
    realKnife->SetActive(false);
    // The parent is reached through the first part, so it must be shown before the loop detaches
    // the parts.
    if (!knifeParts.empty()) knifeParts.front()->Parent()->SetActive(true);
    const auto force = [] { return Random().Range(MinForce, MaxForce); };
    for (const Ref<Node>& part : knifeParts) {
        part->SetParent(nullptr);
        part->Add<Collider>().SetConvex(part->Require<MeshRenderer>().mesh);
        part->Add<Rigidbody>().AddImpulse({force(), force(), force()});
        Destroy(part, DebrisSeconds);
    }
    Destroy(this, DebrisSeconds);
}
