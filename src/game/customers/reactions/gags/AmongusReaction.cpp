/*
 * Replaces the customer with an animated figure and blows up a set of shards. Launch collects the
 * shards before it starts Shatter, which holds them still, shows them a second later and blasts
 * them after another.
 */
#include "game/customers/reactions/gags/AmongusReaction.h"

#include "engine/physics/Rigidbody.h"
#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void AmongusReaction::Launch(Person& person, Node& finishDish) {
    // Shrunk to nothing instead of deactivated, so the customer's node stays active.
    person.Self().SetLocalScale(0);
    _shards = Shards(*_shardTransform);
    Show(_animator);
    StartTask(Shatter(finishDish));
}

Task AmongusReaction::Shatter(Ref<Node> dish) {
    _shards.Hold();
    co_await Wait(1);
    Show(_shardTransform);
    co_await Wait(1);

    const Vec3 centre = _explosionCenter->Position();
    _shards.Blast(_shardForce, centre, _shardRadius);
    Tween::Scale(dish, 0, PopSeconds);
    for (const Ref<Rigidbody>& shard : _shards.Bodies()) {
        // Shards on either side of the centre along z spin in opposite directions.
        shard->AddTorqueImpulse(Vec3::Up * (shard->Self().Position().z < centre.z ? 10 : -10));
    }
}
