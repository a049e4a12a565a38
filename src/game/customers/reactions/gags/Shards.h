#pragma once

#include "engine/Core.h"

class Rigidbody;

/// The rigid bodies below a node, held still until they are blown apart.
class Shards {
public:
    Shards() = default;
    explicit Shards(const Node& parent);

    void Hold() const;
    void Blast(float force, Vec3 centre, float radius) const;
    const std::vector<Ref<Rigidbody>>& Bodies() const { return bodies; }

private:
    std::vector<Ref<Rigidbody>> bodies;
};
