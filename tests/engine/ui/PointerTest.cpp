/*
 * Checks which node a press, drag or tap reaches and which texts can be seen. Posted input takes
 * effect only in a Step, so Down, Move and Up each post one event and step once. Listeners write
 * what they hear into the fixture's log, and Up returns the log and empties it. UiQuery answers
 * the same question of reach without any input.
 */
#include "content/kit/ui/Ui.h"
#include "engine/EngineTest.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQuery.h"

namespace {

using Names = std::vector<std::string>;

constexpr Vec2 Middle{540, 960};

struct Listener : Component {
    void Note(const std::string& what) const { *log += Self().name + "." + what + " "; }

    // Set by Listen right after the component is added. Note must not run before that, and it does
    // not, since pointer events arrive only in a later Step.
    std::string* log = nullptr;
};

struct Tappable : Listener, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Draggable : Listener, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Carries the distance, so the log also shows how much movement each event reported.
    void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag{}", event.delta.y)); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Enterable : Listener, EnterHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
};

class PointerTest : public EngineTest {
protected:
    template <class T>
    Node& Listen(Node& node) {
        node.Add<T>().log = &log;
        return node;
    }
    Node& AddButton(AnyNode parent, const std::string& name, Vec2 offset = {}) {
        return Listen<Tappable>(Ui::HitArea(parent, name, Ui::At(offset, 200)));
    }

    void Down(Vec2 position) {
        Input::PostPointerDown(position);
        Step();
    }
    void Move(Vec2 position) {
        Input::PostPointerMove(position);
        Step();
    }
    /// Answers what was heard since the last release.
    std::string Up() {
        Input::PostPointerUp();
        Step();
        return std::exchange(log, {});
    }
    std::string Tap(Vec2 position = Middle) {
        Down(position);
        return Up();
    }

    static Names Reachable() {
        Names names;
        for (const auto& button : UiQuery::ReachableButtons()) names.push_back(button.name);
        return names;
    }

    std::string log;
    Node& canvas = Canvas::Create(nullptr, "Canvas").Self();
};

TEST_F(PointerTest, TheForemostTargetIsClickedAlsoWhilePausedOrFlat) {
    AddButton(canvas, "back");
    // A scale of 0 in z makes the button flat, not invisible, and it must still be hit. The part
    // on top has no handler of its own, so what hits it goes to the button above it in the tree.
    Ui::HitArea(AddButton(canvas, "front").SetLocalScale({1, 1, 0}), "part");
    Ui::Label(canvas, Ui::Fill(), "Lets the pointer through");
    Time::SetScale(0);
    EXPECT_EQ(Tap(), "front.down front.up front.click ");

    Down(Middle);
    // Leaving the button before release still brings the up, but no click.
    Move({0, 0});
    EXPECT_EQ(Up(), "front.down front.up ");

    // A scale of 0 in every direction leaves nothing to hit, so the button behind gets the tap.
    canvas.Find("front")->SetLocalScale(0);
    EXPECT_EQ(Tap(), "back.down back.up back.click ");
}

TEST_F(PointerTest, ADragCancelsTheClickAndReachesEveryHandlerAbove) {
    Node& tab = Listen<Draggable>(Ui::Group(canvas, "tab"));
    AddButton(Listen<Draggable>(Ui::Group(tab, "list")), "item");

    Down(Middle);
    // Four pixels are still a tap; thirty below are a drag, which sends the item its up early and
    // without a click.
    Move(Middle + Vec2(0, 4));
    EXPECT_EQ(Up(), "item.down item.up item.click ");

    Down(Middle);
    Move(Middle + Vec2(0, 30));
    // A step without movement must not add another drag event.
    Step();
    EXPECT_EQ(Up(), "item.down item.up list.begin tab.begin list.drag30 tab.drag30 list.end tab.end ");
}

TEST_F(PointerTest, AHeldPointerEntersEachThingOnce) {
    Listen<Enterable>(Ui::HitArea(canvas, "a", Ui::At({}, 100)));
    Listen<Enterable>(Ui::HitArea(canvas, "b", Ui::At({200, 0}, 100)));
    Down(Middle);
    // From the middle, a reaches to 50 and b runs from 150 to 250. So 20 is in a, 100 is in
    // neither, and 200 and 220 are both in b, which must be entered only once.
    for (const float x : {20, 100, 200, 220}) Move(Middle + Vec2(x, 0));
    EXPECT_EQ(Up(), "a.enter b.enter ");
}

TEST_F(PointerTest, ShadesGroupsAndRaycastersDecideWhatIsReached) {
    Node& lifted = AddButton(canvas, "lifted");
    AddButton(canvas, "other", {300, 0});
    auto& shade = Ui::Shade(canvas).Self().Add<CanvasGroup>();
    EXPECT_EQ(Reachable(), Names{});

    // A canvas of its own, sorted higher, lifts the button above the shade; its own Raycaster is
    // what makes it reachable there.
    lifted.Add<Canvas>().sortingOrder = 1;
    lifted.Add<Raycaster>();
    EXPECT_EQ(Reachable(), Names{"lifted"});
    shade.blocksRaycasts = false;
    EXPECT_EQ(Reachable(), (Names{"other", "lifted"}));

    // Silences the lifted button as well, although that one lies under the tap and has an enabled
    // Raycaster of its own.
    canvas.Require<Raycaster>().SetEnabled(false);
    EXPECT_EQ(Tap(), "");
    canvas.Require<Raycaster>().SetEnabled(true);

    // A nested canvas without a Raycaster is out of reach even while the outer one works.
    lifted.Require<Raycaster>().Remove();
    Step();
    EXPECT_EQ(Reachable(), Names{"other"});
}

TEST_F(PointerTest, ACardOrTheConsoleEndsAPressWithoutAClick) {
    AddButton(canvas, "game");
    Down(Middle);
    // The capture itself ends the press, so the release that follows adds nothing to the log.
    Input::SetCaptured(InputLayer::Console, true);
    Step();
    EXPECT_EQ(Up(), "game.down game.up ");
    Input::SetCaptured(InputLayer::Console, false);

    Down(Middle);
    Canvas& card = Canvas::Create(nullptr, "Card", 1);
    // The close button does not cover the game button, so it is the modal flag that takes the game
    // button out of reach.
    card.modal = true;
    AddButton(card, "close", {0, 500});
    Step();
    // Reads the log directly, because the press must have ended while the pointer is still held.
    EXPECT_EQ(log, "game.down game.up ");
    Up();
    EXPECT_EQ(Reachable(), Names{"close"});
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnButton) {
    UiButton& button = Ui::Button(canvas, "Close", Ui::Sized(300, 120), Tone::Red, "Close");
    // Destroys the button while its own click is being handled, so nothing may touch the button
    // once the handler returns.
    button.onClick.Subscribe(button, [&] { DestroyNow(button); });
    EXPECT_EQ(UiQuery::VisibleTexts(), Names{"Close"});
    Tap();
    EXPECT_EQ(UiQuery::VisibleTexts(), Names{});
}

TEST_F(PointerTest, AListScrollsGlidesAndRestsAtItsEnd) {
    // Four buttons of 200 make 800, so the list can scroll by 800 - 390 = 410. At rest c starts at
    // 400, just below the edge; at the end b stops at 400, just above it.
    ScrollView& list = Ui::ScrollList(canvas, "List", Ui::Sized(400, 390), 0);
    for (const char* name : {"a", "b", "c", "d"}) AddButton(list.content, name);
    Step();
    EXPECT_EQ(Reachable(), (Names{"a", "b"}));
    // 300 below the middle is 105 below the list's lower edge, where the hidden c would be.
    EXPECT_EQ(Tap(Middle - Vec2(0, 300)), "") << "the mask must hide what sticks out";

    Down(Middle);
    // The finger covers only 200 of the 410. The rest has to come from the glide during the two
    // seconds after release.
    for (int i = 1; i <= 5; ++i) Move(Middle + Vec2(0, 40 * i));
    Up();
    RunFor(2);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 410, 0.5);
    EXPECT_EQ(Reachable(), (Names{"c", "d"}));
}

TEST_F(PointerTest, AWorldCanvasIsReachedWhereTheScreenLetsThePointerThrough) {
    Node::Create("Camera").SetPosition({0, 0, -20}).Add<Camera>().role = Camera::Role::Main;
    Node& board = Ui::WorldBoard(Node::Create("Table"), "Board", {}, {200, 200}, 4);
    board.Add<Raycaster>();
    Ui::Label(AddButton(board, "offer"), Ui::Fill(), "Offer");
    EXPECT_EQ(Tap(), "offer.down offer.up offer.click ");
    EXPECT_EQ(UiQuery::VisibleTexts(), Names{"Offer"});

    // The screen canvas lies in front of the world one, so the backdrop stops the tap and also
    // hides the text from the query.
    Ui::Backdrop(canvas, Color::White, Color::White);
    EXPECT_EQ(Tap(), "");
    EXPECT_EQ(UiQuery::VisibleTexts(), Names{});
}

}  // namespace
