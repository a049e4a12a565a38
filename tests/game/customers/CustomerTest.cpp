/*
 * Drives customers through the running game: their faces and bones, the mood after a meal, the way
 * out with the dish and the moving up of the queue, and besides that the feedback emojis, the
 * stacking of pieces on a dish and the cooks' walks. Meals and walks run as tasks or animations
 * over several steps, so a test starts one, lets the driver pass some seconds and then looks at
 * the scene. The queue comes from the active game cycle, which SetUp must have started first.
 */
#include "content/customers/people/Cast.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Location.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/customers/EmojiShower.h"
#include "game/customers/FinishDish.h"
#include "game/customers/Person.h"
#include "game/customers/PersonsQueue.h"
#include "game/customers/cooks/CookerWays.h"
#include "support/GameTest.h"

using testing::AnyOf;
using testing::ElementsAre;

namespace {

class CustomerTest : public GameTest {
protected:
    void SetUp() override {
        Start().Wait(2);
        auto& tutorials = PlayerData::Instance().tutorials;
        // Marks the money tutorial as seen. Otherwise a first rating would stop the clock until an
        // emoji is caught.
        tutorials.Value().isShowedMoneyDrag = true;
    }

    static PersonsQueue& Queue() { return *GameCycle::Instance().ActivePersonsQueue; }
    // The queue must not be empty, as the pointer to its first person is followed unchecked.
    static Person& Head() { return *Queue().FirstPersonInQueue(); }
    static const std::string& CustomerOf(int level) { return Location::FindLevelContainer(level)->character->name; }

    /// The names of all faces that show, so that two at once match nothing.
    static std::string ShownFace(const Person& person) {
        std::string names;
        for (const Node* face : person._faceTransform->Children()) names += face->ActiveSelf() ? face->name : "";
        return names;
    }

    // The meal is merely started here, and the driver has to wait before its outcome can be seen.
    // The result is set first because the meal's mood depends on it. The dish may be destroyed
    // later along with its customer, so a test that outlasts it keeps a Ref.
    static Node& Serve(Person& person, int result) {
        OrderMediator::result = result;
        Node& dish = Node::Create("Dish");
        person.StartTask(person.EatDish(dish));
        return dish;
    }
};

}  // namespace

TEST_F(CustomerTest, EveryCharacterHasAnItemAFaceForEachEmotionAndEveryBone) {
    for (const auto group : {Cast::Regulars(), Cast::Guests()}) {
        for (const CastMember& member : group) {
            SCOPED_TRACE(member.name);
            // A cast of null gives null, so the one assertion below covers a missing item as well
            // as one of another kind.
            const auto* item = dynamic_cast<Inventory::Character*>(ItemAssets::Find(std::string(member.name)));
            ASSERT_TRUE(item);
            Person& person = Instantiate(item->personPrefabSoft.Require<Person>());
            EXPECT_EQ(person.Self().name, item->name);
            EXPECT_THAT(person._animator->MissingPaths(), testing::IsEmpty());
            // Bubbles is taken to be the last emotion. A value added after it would not be reached
            // by this loop.
            for (int emotion = 0; emotion <= static_cast<int>(EmotionType::Bubbles); ++emotion) {
                // Without this, a face left from the previous emotion could hide that the next one
                // has none.
                person.ClearAllEmojis();
                person.PlayEmotion(static_cast<EmotionType>(emotion));
                EXPECT_NE(ShownFace(person), "") << emotion;
            }
        }
    }
}

TEST_F(CustomerTest, TheMoodFollowsTheResultUnlessTheDishHasItsOwn) {
    // The pairs 49 and 50, and 69 and 70, sit on both sides of the mood's limits. The last case
    // shows that a dish's own emotion wins even over a perfect result.
    const std::tuple<int, EmotionType, testing::Matcher<std::string>> cases[] = {
        {49, EmotionType::Default, AnyOf("Sad", "Cross")},
        {50, EmotionType::Default, "Calm"},
        {69, EmotionType::Default, "Calm"},
        {70, EmotionType::Default, AnyOf("Happy", "Laughing")},
        {100, EmotionType::BrownRice, "Disgusted"},
    };
    for (const auto& [result, dishEmotion, face] : cases) {
        // A new queue gives the round a customer who has not eaten yet.
        Queue().InitializeQueueOfPersons();
        GameStash::PersonFinishEmotion = dishEmotion;
        Serve(Head(), result);
        driver->Wait(1.5f);
        EXPECT_THAT(ShownFace(Head()), face) << result;
        // The meal uses the stashed emotion up, so it can't colour the next customer's mood.
        EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Default);
    }
}

TEST_F(CustomerTest, TheServedCustomerCarriesTheDishOutAndTheQueueMovesUp) {
    // A Ref is needed because this customer is destroyed before the test ends, and the Ref then
    // tests as false.
    const Ref<Person> served = Head();
    const Vec3 counterPlace = served->Self().Position();
    EXPECT_EQ(served->Self().name, CustomerOf(1));
    const Ref<Node> dish = Serve(*served, 100);
    driver->Wait(6.6f);
    EXPECT_TRUE(dish->IsWithin(served->Self()));

    Queue().FreePersonFromOrder();
    // The level is raised before the queue moves up, as the customer of level 2 is expected at its
    // head.
    PlayerData::Instance().level.SetValue(2);
    Queue().ExitPersonFromOrder();
    // The repeated call must do no harm: the list below still has to begin with the customer of
    // level 2.
    Queue().ExitPersonFromOrder();
    Queue().UpdatePlayersPositions();
    driver->Wait(1.2f);
    EXPECT_TRUE(dish->IsActive()) << "the dish must not pass to the hidden rig's hands";
    driver->Wait(3);

    EXPECT_FALSE(served || dish);
    std::vector<std::string> waiting;
    for (const Person* person : Queue().Self().GetAllInChildren<Person>()) waiting.push_back(person->Self().name);
    EXPECT_THAT(waiting, ElementsAre(CustomerOf(2), CustomerOf(3), CustomerOf(5)));
    // The new head must stand where the served customer stood, and not just come first in the
    // list.
    EXPECT_LT(Vec3::Distance(Head().Self().Position(), counterPlace), 0.01f);
}

TEST_F(CustomerTest, AWaitingCustomerGrowsTiredUntilItLeavesTheOrder) {
    const Ref<Person> person = Head();
    const auto isTired = [&] { return person->_animator->CurrentState().name == "tired"; };
    EXPECT_TRUE(NewHand().WaitUntil(isTired, 15));
    Queue().FreePersonFromOrder();
    // Lets a tired animation that has already begun run out, so that the next wait would catch a
    // new one only. The person is freed but not sent out, so isTired can still read its animator.
    driver->Wait(4);
    EXPECT_FALSE(NewHand().WaitUntil(isTired, 16));
}

TEST_F(CustomerTest, FeedbackEmojisObeyCooldownsAndPriority) {
    using enum EmojiShower::Type;
    struct Case {
        EmojiShower::Type first, second;
        bool goodPrior, secondShows;
    };
    EmojiShower& shower = EmojiShower::Instance();
    // Without goodPrior a bad emoji holds back a good one but may itself follow a good one. With
    // goodPrior it is the other way round. A second emoji of the same kind, good or bad, is
    // refused in the cases here.
    for (const Case& each : {Case{BadObject, GoodSurface, false, false}, Case{GoodSurface, BadSurface, false, true},
                             Case{BadObject, GoodSurface, true, true}, Case{GoodSurface, BadObject, true, false},
                             Case{BadObject, BadSurface, true, false}, Case{GoodSurface, GoodSurface, false, false}}) {
        // The 2.1 s let the cooldown of the previous round end, while the second emoji of a round
        // comes 1 s after the first, when it still counts.
        driver->Wait(2.1f);
        shower.ShowEmoji(each.first, each.goodPrior);
        driver->Wait(1);
        shower.SetEmojiosition({1, 2});
        shower.ShowEmoji(each.second, each.goodPrior);
        // Only an emoji that shows uses the position up.
        EXPECT_EQ(shower.emojiPosition == shower.defaultPosition, each.secondShows);
    }
}

TEST_F(CustomerTest, PiecesBeyondTheLastSlotAreStacked) {
    FinishDish& dish = Node::Create("Dish").Add<FinishDish>();
    dish.cameraPosition = dish.Self().AddChild("View", {20, 20, 0});
    dish.rollsRoot = dish.Self().AddChild("Slots");
    dish.fxLandingRoll = "Effects/RollLanding";
    // Two slots meet three pieces. The third piece, at index 2, goes back to the first slot at x =
    // -2 and lies one stackHeight above the slot's own height of 1.
    for (const float x : {-2.0f, 2.0f}) dish.rollsRoot->AddChild("Slot", {x, 1, 0});
    const std::vector<Ref<Node>> pieces{Node::Create("A"), Node::Create("B"), Node::Create("C")};

    const TaskHandle serving = dish.StartTask(dish.Serving(pieces));
    ASSERT_TRUE(NewHand().WaitUntil([&] { return !serving.IsRunning(); }, 2));
    EXPECT_EQ(pieces[1]->LocalPosition(), Vec3(2, 1, 0));
    EXPECT_EQ(pieces[2]->LocalPosition(), Vec3(-2, 1 + dish.stackHeight, 0));
}

TEST_F(CustomerTest, CooksGoOnWalkingAfterTheirRoomWasHidden) {
    Node& kitchen = Node::Create("Kitchen");
    CookerWays& ways = kitchen.Add<CookerWays>();
    ways.cookPrefabs = {"Cooks/Chef"};
    ways._cookerWays = {
        {.path = ScenePath::AddTo(kitchen, BezierPath::Through({{0, 0, 0}, {30, 0, 0}})), .cookOnExit = true}};
    // The cook must exist and be on its way before the room is hidden, or there would be no walk
    // to interrupt.
    driver->Wait(1);
    kitchen.SetActive(false);
    kitchen.SetActive(true);

    const PersonCook& cook = *ways._activeCookers.at(0);
    // The walk must go on to the far end at x = 30, where the cook works, and then lead back to
    // the start.
    EXPECT_TRUE(NewHand().WaitUntil([&] { return cook._animator->CurrentState().name == "cook"; }, 13));
    EXPECT_GT(cook.Self().Position().x, 29);
    EXPECT_TRUE(NewHand().WaitUntil([&] { return cook.Self().Position().x < 1; }, 17));
}
