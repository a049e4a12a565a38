/*
 * Stages the dishes that make a customer react and checks that the show runs, can be broken off,
 * and leaves nothing behind. A test serves a dish with a given emotion, lets the script run for a
 * while or takes something away from it, and then looks at the customer, the camera, the tips jar
 * and the props. LeaveAndCheck goes on to the next level and holds the common rules for what must
 * be gone or back in place. Objects that may be destroyed on the way are held by Ref, so that
 * asking for them afterwards is allowed.
 */
#include "drive/StagedReaction.h"
#include "engine/EngineTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/data/EnumNames.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderTable.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/customers/reactions/TipsJar.h"
#include "game/customers/reactions/acted/AlchemistReaction.h"
#include "game/customers/reactions/acted/GasReaction.h"
#include "game/customers/reactions/acted/PolicemanReaction.h"
#include "game/customers/reactions/gags/PringlesReaction.h"
#include "game/customers/reactions/props/IceCostume.h"
#include "game/customers/reactions/props/WidgetNakedGirl.h"
#include "support/GameTest.h"

namespace {

/// Longer than any script.
constexpr float WholeShow = 14;

class ReactionTest : public GameTest {
protected:
    // Returns the first person in the queue, who is the one served, so it has to be called before
    // the queue moves up.
    Ref<Person> Serve(EmotionType emotion) {
        StageReaction(*driver, emotion);
        return GameCycle::Instance().ActivePersonsQueue->FirstPersonInQueue();
    }

    /// Leaves the result screen, and checks that nothing of the reaction is left in the next level.
    void LeaveAndCheck(const Ref<Person>& customer, const Node* cameraParent) {
        PlayUntil("START_GAME", Style::Poor);
        driver->Wait(3);
        // Looked up after the change of level, because the anchor belongs to the order table that
        // is active now. Camera position and field of view are compared with it.
        const Camera& anchor = *GameCycle::Instance().ActiveOrderTable->GetEyeAnchor();
        const Camera& camera = *Camera::Main();
        EXPECT_FALSE(customer);
        // Inactive objects count as well, as an effect that is hidden but not destroyed would
        // still be a leftover.
        EXPECT_FALSE(Scenes::Find<DishMainEffect>(Inactive::Include));
        EXPECT_FALSE(Scenes::Find<IceCostume>(Inactive::Include));
        EXPECT_FALSE(Scenes::Find<WidgetNakedGirl>());
        EXPECT_FALSE(GameStash::DishMainEffectPrefab);
        EXPECT_EQ(camera.Self().Parent(), cameraParent);
        EXPECT_TRUE(IsNear(camera.Self().Position(), anchor.Self().Position(), 0.01f));
        EXPECT_TRUE(IsNear(camera.Self().WorldScale(), Vec3::One));
        EXPECT_FLOAT_EQ(camera.fieldOfView, anchor.fieldOfView);
    }
};

class EveryReactionTest : public ReactionTest, public testing::WithParamInterface<EmotionType> {};

}  // namespace

TEST_P(EveryReactionTest, EndsInASoundNextLevelWhetherItIsWatchedOrCutShort) {
    // With 0 seconds the show is cut off after its first step; with WholeShow it has run to its
    // end before the player leaves.
    for (const float secondsWatched : {0.f, WholeShow}) {
        Start();
        // Taken after Start and before serving, as a reaction may move the camera to another
        // parent and the check needs the one from before.
        const Node* cameraParent = Camera::Main()->Self().Parent();
        const Ref<Person> customer = Serve(GetParam());
        driver->Step();
        if (GetParam() != EmotionType::BrownRice) EXPECT_EQ(customer->Reaction(), GetParam());
        driver->Wait(secondsWatched);
        LeaveAndCheck(customer, cameraParent);
    }
}

// The emotion's name becomes part of the test's name, so gtest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dish, EveryReactionTest, testing::ValuesIn(DishEmotions()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(ReactionTest, ASailorKilledAtSeaGivesBackTheCameraAndTheJar) {
    Start();
    const Ref<Camera> camera = Camera::Main();
    Serve(EmotionType::Sailor);
    // Read before the driver steps again, while the jar has not yet been moved by the show.
    const Vec3 jarAtRest = TipsJar()->Position();
    driver->Wait(1);
    // If the jar had not moved by now, finding it at rest at the end would prove nothing.
    ASSERT_FALSE(IsNear(TipsJar()->Position(), jarAtRest, 0.5f));

    Scenes::Find<DishMainEffect>()->Kill();
    driver->Wait(1);
    EXPECT_TRUE(camera);
    EXPECT_TRUE(IsNear(TipsJar()->Position(), jarAtRest));
}

TEST_F(ReactionTest, ACustomerDueToFreezeLeavesAlsoBeforeTheIceHasFormed) {
    Start();
    const Ref<Person> customer = Serve(EmotionType::Ice);
    // The meal is over and the dish is on its way to the hands, where the ice forms.
    driver->Wait(4.7f);
    ASSERT_FALSE(Scenes::Find<IceCostume>(Inactive::Include));
    // Sends the customer away at the moment between the meal and the ice. Afterwards neither the
    // customer nor a late costume may be in the scene.
    GameCycle::Instance().ActivePersonsQueue->ExitPersonFromOrder();
    driver->Wait(2);
    EXPECT_FALSE(customer);
    EXPECT_FALSE(Scenes::Find<IceCostume>(Inactive::Include));
}

TEST_F(ReactionTest, AScriptEndsQuietlyWhenItsDishIsGone) {
    for (const EmotionType emotion :
         {EmotionType::Volcano, EmotionType::Policeman, EmotionType::Thief, EmotionType::Burger}) {
        Start();
        const Vec3 jarScale = TipsJar()->LocalScale();
        Serve(emotion);
        driver->Wait(0.1f);
        // The script has been running for 0.1 s and loses its dish in the middle. It may stop
        // early, but the jar must have its old size at the end.
        Destroy(GameStash::FinishDish);
        driver->Wait(WholeShow);
        EXPECT_TRUE(IsNear(TipsJar()->LocalScale(), jarScale)) << EnumName(emotion);
    }
}

TEST_F(ReactionTest, AnEffectThatLacksARequiredReactionLeavesTheCustomerToEatAsUsual) {
    // There is no eruption without the volcanoes, so the show is not begun at all.
    Start();
    // The template is changed, not an effect in the scene, so it has to happen before serving
    // makes an effect from it.
    Resources::Template("DishEffects/Volcano").Require<DishMainEffect>()._volcanoReaction = nullptr;
    const Ref<Person> customer = Serve(EmotionType::Volcano);
    driver->Wait(5.5f);
    // The customer falls back to the default reaction, and after 5.5 s the dish is in its hands as
    // after a usual meal.
    EXPECT_EQ(customer->Reaction(), EmotionType::Default);
    EXPECT_TRUE(GameStash::FinishDish->IsWithin(customer->Self()));
}

TEST_F(ReactionTest, AnEffectThatLacksAnOptionalReactionIsStillPlacedAndTakesTheCustomer) {
    struct Case {
        EmotionType emotion;
        std::function<void(DishMainEffect&)> strip;
        /// Where the effect is put, from the customer's place at the counter.
        Vec3 placed;
    };
    // The cases that name no place expect the effect at the customer's own place. Kinder's effect
    // is expected 10 units away from it along x.
    const Case cases[] = {
        {EmotionType::Oreo, [](DishMainEffect& effect) { effect._oreoReaction = nullptr; }},
        {EmotionType::Present, [](DishMainEffect& effect) { effect._christmassTree = nullptr; }},
        {EmotionType::Kinder, [](DishMainEffect& effect) { effect._kinderReaction = nullptr; }, {-10, 0, 0}},
        {EmotionType::Amongus, [](DishMainEffect& effect) { effect._amongusReaction = nullptr; }},
        {EmotionType::Fireman, [](DishMainEffect& effect) { effect._firemanReaction = nullptr; }},
        {EmotionType::Policeman, [](DishMainEffect& effect) { effect._policemanReaction = nullptr; }},
        {EmotionType::Naked, [](DishMainEffect& effect) { effect._nakedReaction = nullptr; }},
    };
    for (const Case& lacking : cases) {
        SCOPED_TRACE(EnumName(lacking.emotion));
        Start();
        const Node* cameraParent = Camera::Main()->Self().Parent();
        lacking.strip(
            Resources::Template(fmt::format("DishEffects/{}", EnumName(lacking.emotion))).Require<DishMainEffect>());
        const Ref<Person> customer = Serve(lacking.emotion);
        const Vec3 served = GameCycle::Instance().ActivePersonsQueue->_personPositions.at(0)->Position();
        // The reaction is taken up and the effect placed within one step of serving, so a single
        // step comes before the checks.
        driver->Step();
        EXPECT_EQ(customer->Reaction(), lacking.emotion);
        const DishMainEffect* effect = Scenes::Find<DishMainEffect>();
        ASSERT_TRUE(effect);
        EXPECT_TRUE(IsNear(effect->Self().Position(), served + lacking.placed));
        driver->Wait(WholeShow);
        LeaveAndCheck(customer, cameraParent);
    }
}

TEST_F(ReactionTest, AThrownPropStaysInTheSceneUntilTheCustomerLeaves) {
    struct Case {
        EmotionType emotion;
        // A function and not a Ref, because the prop doesn't exist until the customer has been
        // served.
        std::function<Ref<Node>()> prop;
        float secondsToThrow;
    };
    const Case cases[] = {
        {EmotionType::Policeman, [] { return Scenes::Find<PolicemanReaction>()->_wear; }, 3.2f},
        {EmotionType::Gas, [] { return Scenes::Find<GasReaction>()->_light; }, 6.4f},
        {EmotionType::Pringles, [] { return Ref<Node>(Scenes::Find<PringlesReaction>()->_capRigidbody->Self()); }, 3},
    };
    for (const Case& thrown : cases) {
        SCOPED_TRACE(EnumName(thrown.emotion));
        Start();
        const Node* cameraParent = Camera::Main()->Self().Parent();
        const Ref<Person> customer = Serve(thrown.emotion);
        driver->Step();
        // Fetched while the script is in the scene and before the throw. The Ref then follows the
        // prop when it is separated from the script.
        const Ref<Node> prop = thrown.prop();
        driver->Wait(thrown.secondsToThrow);
        ASSERT_TRUE(prop);
        // A thrown prop has no parent, so destroying the customer or the effect would not take it
        // along. Line by line it must still be active now and gone after the next level has begun.
        EXPECT_FALSE(prop->Parent());
        EXPECT_TRUE(prop->IsActive());
        LeaveAndCheck(customer, cameraParent);
        EXPECT_FALSE(prop);
    }
}

TEST_F(ReactionTest, TheAlchemistsDropKeepsItsPlaceAsItTakesToTheTemple) {
    Start();
    const Ref<Person> customer = Serve(EmotionType::Alchemist);
    driver->Step();
    const Ref<Node> drop = Scenes::Find<AlchemistReaction>()->_drop;
    Vec3 before = drop->Position();
    // Until the drop hangs on the temple, the position is noted anew at each check. When the
    // parent changes, before still holds the place from the last check, so a jump on changing
    // parents would show.
    const auto onTemple = [&] {
        if (drop->Parent() == customer->_dropTransform.Get()) return true;
        before = drop->Position();
        return false;
    };
    ASSERT_TRUE(driver->WaitUntil(onTemple, WholeShow));
    // The head moves on within the step.
    EXPECT_TRUE(IsNear(drop->Position(), before, 0.1f));
}

TEST_F(ReactionTest, ALaterEffectReplacesAnEarlierOneUnlessItRanksLower) {
    Start();
    const Prefab<DishMainEffect> ice = "DishEffects/Ice", rich = "DishEffects/Rich";
    DishMainEffect::Stash(ice, EmotionType::Ice);
    DishMainEffect::Stash(rich, EmotionType::Default);
    EXPECT_EQ(GameStash::DishMainEffectPrefab, rich);
    // The later effect took the place of the earlier one but came with the default emotion, which
    // does not wipe out the emotion stashed before.
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Ice);

    // Raises the rank on the prefab itself. Ice now ranks lower, so stashing it again, though
    // later, changes nothing.
    rich->SetOrder(2);
    DishMainEffect::Stash(ice, EmotionType::Ice);
    EXPECT_EQ(GameStash::DishMainEffectPrefab, rich);
}
