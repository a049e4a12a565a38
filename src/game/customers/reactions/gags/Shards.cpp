/*
 * Lists the rigid bodies below a node, inactive ones included, and switches them together between
 * held and free; a blast frees each body before pushing it.
 */
#include "game/customers/reactions/gags/Shards.h"

#include "engine/physics/Rigidbody.h"

Shards::Shards(const Node& parent) {
    for (Rigidbody* body : parent.GetAllInChildren<Rigidbody>(Inactive::Include)) bodies.emplace_back(body);
}

void Shards::Hold() const {
    for (const Ref<Rigidbody>& body : bodies) body->SetKinematic(true);
}

void Shards::Blast(float force, Vec3 centre, float radius) const {
    for (const Ref<Rigidbody>& body : bodies) body->SetKinematic(false).AddExplosionForce(force, centre, radius);
}
