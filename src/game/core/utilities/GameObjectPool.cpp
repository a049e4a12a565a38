/*
 * Hands out ready-made copies of prefabs instead of creating nodes during play. Initialize fills
 * each cache with inactive copies under the current phase, so that phase must be set first. Spawn
 * activates a copy and marks it by node id, and Unspawn accepts only marked nodes.
 */
#include "game/core/utilities/GameObjectPool.h"

#include "game/core/order/GameCycle.h"

void GameObjectPool::ObjectCache::Initialize() {
    objects.clear();
    cacheIndex = 0;
    for (int i = 0; i < cacheSize; ++i) {
        Node& copy = Instantiate(prefab);
        copy.SetParent(GameCycle::Instance().currentPhaseTransform);
        copy.SetActive(false);
        copy.name += std::to_string(i);
        objects.emplace_back(copy);
    }
}

Node& GameObjectPool::ObjectCache::GetNextObjectInCache() {
    const auto advance = [this] { cacheIndex = (cacheIndex + 1) % cacheSize; };
    // Walks the ring at most once. With three copies all active and the index at 1, it passes 2
    // and 0, returns to 1 and reuses that copy.
    for (int tries = 0; tries < cacheSize && objects.at(cacheIndex)->ActiveSelf(); ++tries) advance();

    Node& object = *objects.at(cacheIndex);
    if (object.ActiveSelf()) {
        Log::Warning("Spawn of {} exceeds cache size of {}! Reusing already active object.", prefab->name, cacheSize);
        Pool->Unspawn(object);
    }
    advance();
    return object;
}

void GameObjectPool::Initialize() {
    Pool = this;
    for (ObjectCache& cache : caches) {
        cache.Pool = this;
        cache.Initialize();
    }
    activeCachedObjects.clear();
}

Node& GameObjectPool::Spawn(const Prefab<>& prefab, Vec3 position, Quat rotation) {
    // Searches from the back, so the last of several caches for one prefab wins.
    const auto cache = std::ranges::find(caches.rbegin(), caches.rend(), prefab, &ObjectCache::prefab);
    const auto exists = [](const Ref<Node>& object) { return bool(object); };
    // One destroyed copy is enough to bypass the whole cache, since GetNextObjectInCache
    // dereferences its entries unchecked.
    if (!Pool || cache == caches.rend() || cache->objects.empty() || !std::ranges::all_of(cache->objects, exists)) {
        return Instantiate(prefab, position, rotation);
    }

    Node& object = cache->GetNextObjectInCache();
    object.SetPosition(position).SetRotation(rotation).SetActive(true);
    activeCachedObjects[object.Id()] = true;
    return object;
}

void GameObjectPool::Unspawn(Node& object) {
    const auto entry = activeCachedObjects.find(object.Id());
    // Nodes that Spawn instantiated outside a cache have no entry and stay as they are.
    if (!Pool || entry == activeCachedObjects.end()) return;
    object.SetActive(false);
    entry->second = false;
}
