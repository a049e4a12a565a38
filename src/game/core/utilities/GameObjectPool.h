#pragma once

#include <map>
#include <vector>

#include "engine/scene/Prefab.h"

/// Copies of templates made beforehand, handed out in a ring and given back by switching them off.
class GameObjectPool : public Component {
public:
    /// The copies of one template.
    struct ObjectCache {
        /// Makes the copies, under the running phase.
        void Initialize();
        /// The next free copy. When all are in use it warns and takes one back.
        Node& GetNextObjectInCache();

        Prefab<> prefab;
        int cacheSize = 10;
        Ref<GameObjectPool> Pool;
        int cacheIndex = 0;
        std::vector<Ref<Node>> objects;
    };

    /// Fills the caches. Their copies last as long as the phase that is running now.
    void Initialize();
    /// A pooled copy; or a fresh one, which belongs to the caller, when the template has no copies here.
    Node& Spawn(const Prefab<>& prefab, Vec3 position, Quat rotation);
    /// Takes a pooled copy back, and leaves anything else as it is.
    void Unspawn(Node& object);

    /// This pool, once it is initialised.
    Ref<GameObjectPool> Pool;
    std::vector<ObjectCache> caches;

private:
    /// Every copy that was handed out; true while it is in use.
    std::map<ObjectId, bool> activeCachedObjects;
};
