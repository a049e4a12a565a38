/*
 * Tests the cutting that follows rolling: the knife must come down between pieces, and a cut must
 * count even if its animation is broken off. The simulated player rolls a short course up to the
 * cutting phase, and the tests then hold or tap.
 */
#include "RollingTest.h"
#include "engine/animation/Animator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/rolling/cutting/PlayerKnife.h"
#include "game/rolling/sheets/NewRollingSurface.h"

namespace {

class CutPhaseTest : public RollingTest {
protected:
    PlayerKnife& WaitForKnife() {
        PlayUntil("CutPhaseData");
        driver->Wait(2);
        return *Scenes::Find<PlayerKnife>();
    }
};

class EachKnifeTest : public CutPhaseTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachKnifeTest, ComesDownBetweenThePiecesOfEveryRoll) {
    Start();
    Database& items = Database::Instance();
    items.Grant(items.GetItemByName(GetParam()));
    items.SelectItemByType(items.GetItemByName(GetParam()));
    StartOnCourse(R"({"gap": 16, "sheet": "Rice", "length": 9}, {"gap": 3, "prop": "Gate"},
                     {"gap": 30, "prop": "Gate"}, {"gap": 30})");
    const PlayerKnife& knife = WaitForKnife();
    // A copy of the list, because cut pieces move to another parent and would drop out of the live
    // one.
    const std::vector<Ref<Node>> pieces(knife.placeOrgin->Children().begin(), knife.placeOrgin->Children().end());
    // Two gates and the end of the track make three rolls of four pieces.
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_EQ(pieces[4]->GetAllInChildren<NewRollingSurface>().size(), 1u) << "the first stashed roll has the rice";

    Input::PostPointerDown(Hand::Middle);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The last piece of a roll has no neighbour behind it to be cut from.
        if (i % Roll::PieceCount == Roll::PieceCount - 1) continue;
        ASSERT_TRUE(driver->WaitUntil([&] { return pieces[i]->Parent() != knife.placeOrgin.Get(); }, 2));
        EXPECT_NEAR(knife.knifeOrgin->Position().z, pieces[i]->Position().z + 0.5f, 0.15f) << "piece " << i;
    }
    PlayUntil("ORDER_RESULT");
    for (const Ref<Node>& piece : pieces) EXPECT_TRUE(piece->IsWithin(*GameStash::FinishDish));
}

INSTANTIATE_TEST_SUITE_P(, EachKnifeTest,
                         testing::Values("K_Default", "K_Hunter", "K_Samurai", "K_Hand", "K_Chainsaw", "K_Guillotine"));

TEST_F(CutPhaseTest, ASliceThatIsLeftEarlyStillCuts) {
    StartOnCourse(R"({"gap": 16, "sheet": "Rice", "length": 9})");
    const PlayerKnife& knife = WaitForKnife();
    driver->Tap(Hand::Middle);
    driver->Wait(0.1);
    // Switches the animation a tenth of a second into the slice, before it can end by itself.
    knife.knifeRoot->Child(0).Require<Animator>().Play("Ready");
    driver->Wait(1);
    // One roll of four pieces, less the one cut off.
    EXPECT_EQ(knife.placeOrgin->ChildCount(), 3);
    PlayUntil("RollsSurvingPhaseData");
}

}  // namespace
