/*
 * Checks a pool holding three copies of one prefab: which copy Spawn returns when some are free or
 * none is, and what Unspawn does with nodes from outside the pool.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/core/utilities/GameObjectPool.h"

namespace {

class GameObjectPoolTest : public testing::Test {
protected:
    GameObjectPoolTest() {
        for (const char* path : {"Test/Bean", "Test/Pea"}) Resources::RegisterTemplate(path, [](Node&) {});
        pool.caches = {{.prefab = "Test/Bean", .cacheSize = 3}};
        pool.Initialize();
    }

    Node* Spawn(const char* path = "Test/Bean") { return &pool.Spawn(path, Vec3::Up, {}); }

    // Declared before pool, as members are built in this order and the pool's node is created by
    // its initializer.
    Engine engine;
    GameObjectPool& pool = Node::Create("Pool").Add<GameObjectPool>();
};

TEST_F(GameObjectPoolTest, HandsOutFreeCopiesInARingAndThenReusesOne) {
    const std::array copies = {Spawn(), Spawn(), Spawn()};
    EXPECT_EQ(copies[2]->Position(), Vec3::Up);
    // All three are in use, so the oldest is handed out again while still active.
    EXPECT_EQ(Spawn(), copies[0]);

    pool.Unspawn(*copies[2]);
    EXPECT_FALSE(copies[2]->IsActive());
    // The freed copy goes first, although the ring would next reach copies[1].
    EXPECT_EQ(Spawn(), copies[2]);
    EXPECT_TRUE(copies[2]->IsActive());
}

TEST_F(GameObjectPoolTest, FallsBackOnAFreshCopyThatItNeverTakesBack) {
    // With a cached copy destroyed from outside, a request for the Bean gets a fresh node too,
    // just like the Pea, which has no cache. Unspawn leaves both active.
    DestroyNow(Spawn());
    for (const char* path : {"Test/Pea", "Test/Bean"}) {
        Node* fresh = Spawn(path);
        pool.Unspawn(*fresh);
        EXPECT_TRUE(fresh->IsActive()) << path;
    }
}

}  // namespace
