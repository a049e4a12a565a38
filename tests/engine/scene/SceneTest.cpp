/*
 * Checks the life of nodes and components by the order in which callbacks arrive. A Probe writes
 * its node's name and the callback into one shared string; a test acts, steps the engine and
 * compares what TakeCalls hands back. As TakeCalls also empties the string, each comparison covers
 * only what happened since the one before. Copies, templates, parents and scene loads are checked
 * through handles and positions as well.
 */
#include "engine/EngineTest.h"

namespace {

std::string& calls = RunStatic<std::string>();

struct Probe : Component {
    Ref<Node> inside, outside;
    // Holds a handle inside a closure, where a copy has to find and redirect it just as it does
    // with the plain members.
    std::function<Node*()> captured;
    Event<> event;
    bool switchOffAtCreation = false;

    void Note(const char* call) const { calls += Self().name + "." + call + " "; }
    void OnCreate() override {
        Note("create");
        // Noted first, so the log shows the creation even though the node goes inactive in the
        // middle of it.
        if (switchOffAtCreation) Self().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Uses its handle on every update without asking whether the node still lives.
struct Careless : Component {
    Ref<Node> gone;
    void OnUpdate() override { gone->SetActive(true); }
};

std::string TakeCalls() {
    return std::exchange(calls, "");
}

using SceneTest = EngineTest;

}  // namespace

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheStep) {
    const Ref<Probe> probe = Node::Create("a").Add<Probe>();
    EXPECT_EQ(TakeCalls(), "a.create a.enable ");
    Step();
    EXPECT_EQ(TakeCalls(), "a.start a.physics a.update a.late ");

    // The step between the two calls adds nothing to the log, so a disabled component gets no
    // updates.
    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    EXPECT_EQ(TakeCalls(), "a.disable a.enable ");

    // With time stopped the step leaves out physics but still updates. The second Destroy must not
    // bring a second a.destroy, and the handle holds until the step ends. No a.start appears
    // either, since enabling again does not start again.
    Time::SetScale(0);
    Destroy(probe);
    Destroy(probe);
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeCalls(), "a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AComponentMaySwitchItselfOffAtCreation) {
    // The function given to Add sets the flag before OnCreate runs; set afterwards it would come
    // too late.
    Probe& probe = Node::Create("a").Add<Probe>([](Probe& p) { p.switchOffAtCreation = true; });
    Step();
    EXPECT_EQ(TakeCalls(), "a.create ");
    probe.Self().SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.enable ");
}

TEST_F(SceneTest, ADeadHandleIsAnErrorAndTheStepGoesOn) {
    Node& victim = Node::Create("victim");
    Node::Create("careless").Add<Careless>().gone = victim;
    DestroyNow(victim);
    // A handle that knew only the slot would now reach this new node and raise no error.
    Node::Create("a").Add<Probe>();  // Reuses the victim's slot.
    Step();
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_TRUE(TakeCalls().ends_with("a.update a.late "));
}

TEST_F(SceneTest, ALiveCopyPointsIntoItselfAndLeavesSubscriptionsBehind) {
    Node& stranger = Node::Create("stranger");
    Probe& original = Node::Create("a").Add<Probe>();
    original.inside = original.Self().AddChild("child");
    original.outside = stranger;
    // Captures the handle, not a Node pointer, so that the copy's closure can be pointed at the
    // copy's own child.
    original.captured = [child = original.inside] { return child.Get(); };
    original.event.Subscribe(stranger, [] {});

    const Probe& copy = Instantiate(original);
    EXPECT_EQ(copy.inside.Get(), &copy.Self().Child(0));
    EXPECT_EQ(copy.captured(), &copy.Self().Child(0));
    EXPECT_EQ(copy.outside.Get(), &stranger);
    EXPECT_FALSE(copy.event.HasSubscribers());
    EXPECT_EQ(original.inside.Get(), &original.Self().Child(0));
}

TEST_F(SceneTest, TemplatesNeverRunAndAreReleasedWhenLongUnused) {
    int builds = 0;
    for (const char* path : {"Things/a", "Things/pinned"}) {
        Resources::RegisterTemplate(path, [&](Node& root) {
            root.Add<Probe>();
            ++builds;
        });
    }
    Resources::Pin("Things/pinned");
    const Prefab<Probe> prefab = "Things/a", pinned = "Things/pinned";
    // Reading a prefab builds its template. Instantiate below copies the one already built, so two
    // paths make two builds in all.
    const Ref<Probe> first = *prefab, kept = *pinned;
    Step();
    EXPECT_EQ(TakeCalls(), "");

    Instantiate(prefab, Vec3{1, 2, 3});
    EXPECT_EQ(TakeCalls(), "a.create a.enable ");
    EXPECT_EQ(builds, 2);
    // Only the unpinned template may be gone after these 20 rounds.
    for (int i = 0; i < 20; ++i) Resources::UnloadUnused();
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
}

// The rig's uneven scale applies to the sheet before and after the move, so its local scale must
// stay at one. Under the parent of scale 0 no local pose can keep the world pose, and a plain
// division would give infinities.
TEST_F(SceneTest, ANewParentKeepsTheWorldPoseWithoutBakingInACommonSquash) {
    Node& rig = Node::Create("rig").SetLocalScale({1, 0.5, 2});
    Node& spinner = rig.AddChild("spinner", {0, 1, 0}, {40, 0, 0});
    Node& sheet = rig.AddChild("sheet", {0, 0, 3});
    const Vec3 before = sheet.Position();
    sheet.SetParent(spinner);
    EXPECT_TRUE(IsNear(sheet.Position(), before));
    EXPECT_TRUE(IsNear(sheet.LocalScale(), Vec3::One));

    sheet.SetParent(Node::Create("shrunk").SetLocalScale(0));
    EXPECT_TRUE(sheet.LocalPosition().IsFinite() && sheet.LocalScale().IsFinite());
}

// A float near 100000 has steps of about 0.008, so adding 0.001 to it would change nothing. The
// moves follow the world's axes: along the turned parent's z, the sum would be only 0.87.
TEST_F(SceneTest, SmallMovesAddUpFarDownTheCounter) {
    Node& node = Node::Create("far").SetPosition({0, 0, 100000}).SetEuler({0, 30, 0}).AddChild("mover");
    for (int i = 0; i < 1000; ++i) node.Translate({0, 0, 0.001});
    EXPECT_NEAR(node.WorldMatrix().origin.z, 100001, 1e-4);
}

TEST_F(SceneTest, AHeldSceneWaitsAndKeptNodesSurviveIt) {
    Scenes::Register("Main", [](Node& root) { root.AddChild("a").Add<Probe>().SetEnabled(false); });
    const Ref<Node> old = Node::Create("old"), kept = Node::Create("kept");
    kept->KeepAcrossLoads();

    const auto loading = Scenes::Load("Main");
    loading->allowActivation = false;
    Step(3);
    EXPECT_TRUE(old);
    EXPECT_EQ(TakeCalls(), "");

    loading->allowActivation = true;
    Step();
    Scenes::Reload();
    Step();
    // The first create is the load, the other two calls are the reload. The Probe is disabled from
    // the start, so neither enable nor disable is heard.
    EXPECT_EQ(TakeCalls(), "a.create a.destroy a.create ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}
