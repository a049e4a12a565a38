/*
 * Runs coroutine tasks on two components and compares the order in which they write words to one
 * shared string. A task belongs to the component that started it: the tests disable, deactivate or
 * destroy that owner and look at which words still come. The last test checks the same bond
 * between an owner and its event subscriptions.
 */
#include "engine/EngineTest.h"

namespace {

// Tests compare the whole string without clearing it first, so it has to be empty when a test
// begins.
std::string& trace = RunStatic<std::string>();

struct Actor : Component {
    Task Nap(float seconds) {
        trace += "sleep ";
        co_await Wait(seconds);
        trace += "wake ";
    }
    // Taken by value, the awaited task lives in this coroutine's frame for as long as it is
    // needed.
    Task Watch(Task other) {
        co_await other;
        trace += "seen ";
    }
    Task Leave() {
        co_await WaitReal(0.1f);
        Self().SetActive(false);
        // Still runs, as switching off the node takes effect only at the next co_await.
        trace += "left ";
        co_await NextFrame();
        trace += "never ";
    }
    Task Stumble() {
        co_await NextFrame();
        // Using the empty reference throws. The wait before it moves that into an engine step,
        // outside StartTask.
        Ref<Node>()->SetActive(true);
    }
};

class TaskTest : public EngineTest {
protected:
    Actor& host = Node::Create("host").Add<Actor>();
    Actor& guest = Node::Create("guest").Add<Actor>();
};

}  // namespace

TEST_F(TaskTest, RunsAtOnceNestsAndGoesOnWhileItsHostIsOnlyDisabled) {
    const TaskHandle handle = host.StartTask(host.Watch(host.Nap(0.5f)));
    host.SetEnabled(false);
    // 0.5 s are 30 steps: 29 are too few, and the next one wakes both the nap and its watcher.
    Step(29);
    EXPECT_EQ(trace, "sleep ");
    Step();
    EXPECT_EQ(trace, "sleep wake seen ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, SwitchingOffItsOwnNodeEndsEveryTaskForGoodAtTheNextWait) {
    Time::SetScale(0);
    host.StartTask(host.Nap(0.05f));
    host.StartTask(host.Leave());
    RunFor(0.2f);
    // Started on an inactive node, this task must not even write its first word.
    host.StartTask(host.Nap(0));
    host.Self().SetActive(true);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(trace, "sleep left ");
}

TEST_F(TaskTest, AnAwaitedTaskThatLosesItsObjectOrThrowsLetsTheOuterOneGoOn) {
    host.StartTask(host.Watch(guest.Nap(5)));
    Destroy(guest);
    Step(2);
    // "wake " is missing because the nap ended with the guest; the exchange empties the trace for
    // the second half.
    EXPECT_EQ(std::exchange(trace, ""), "sleep seen ");

    host.StartTask(host.Watch(host.Stumble()));
    Step();
    EXPECT_EQ(trace, "seen ");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(TaskTest, SubscriptionsEndWithTheirOwnerEvenDuringDispatch) {
    Event<int> event;
    event.Subscribe(host, [&](int) {
        DestroyNow(guest);
        event.Unsubscribe(host);
        // Subscribed during the first dispatch, so it is not called with 1 and only hears 2.
        event.Subscribe(Owner::None(), [](int n) { trace += std::to_string(n); });
    });
    event.Subscribe(guest, [](int) { trace += "guest "; });
    event.Subscribe(host, [](int) { trace += "host "; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(trace, "2");
}
