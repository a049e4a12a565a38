/*
 * Posts pointer and key events, steps the engine, and compares what a layer sees in each step with
 * a short string of letters. Events wait in order: a press or a release gets a step of its own,
 * while the moves between them merge.
 */
#include "engine/platform/Input.h"

#include "engine/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// Steps, and spells what the layer saw in each: Press, Move, Release, Held or nothing.
    std::string Trace(int steps, InputLayer layer = InputLayer::Game) {
        std::string trace;
        for (int step = 0; step < steps; ++step) {
            Step();
            const PointerState& pointer = Input::Pointer(layer);
            const char held = pointer.delta != Vec2::Zero ? 'M' : 'H';
            // A press wins over a release, and both win over held, so a step yields one letter.
            trace += pointer.pressed ? 'P' : pointer.released ? 'R' : pointer.held ? held : '.';
        }
        return trace;
    }
};

TEST_F(InputTest, GesturesWithinOnePictureKeepTheirOrderAndMergeTheirMoves) {
    Input::PostPointerMove({5, 5});
    Input::PostPointerDown({10, 10});
    Input::PostPointerMove({20, 10});
    Input::PostPointerMove({30, 50});
    Input::PostPointerUp();
    Input::PostPointerDown({500, 500});
    Input::PostPointerUp();

    EXPECT_EQ(Trace(2), "PM");
    // Both moves in one step: from (10, 10) to (30, 50).
    EXPECT_EQ(Input::Pointer().delta, Vec2(20, 40));
    EXPECT_EQ(Trace(4), "RPR.");
    EXPECT_EQ(Input::Pointer().position, Vec2(500, 500));
}

TEST_F(InputTest, ASlowDisplayStillDragsInEveryStep) {
    Input::PostPointerDown({0, 0});
    Step();
    for (int x = 1; x <= 7; ++x) Input::PostPointerMove(Vec2(x, 0));
    // Seven moves are shared out over four steps, so none of the four looks still; the fifth has
    // nothing left.
    Input::SpreadOver(4);

    EXPECT_EQ(Trace(5), "MMMMH");
    EXPECT_EQ(Input::Pointer().position, Vec2(7, 0));
}

TEST_F(InputTest, ACaptureReleasesTheGameAndItsPressNeverLeaksDown) {
    Input::PostPointerDown({1, 1});
    EXPECT_EQ(Trace(1), "P");
    Input::SetCaptured(InputLayer::Interface, true);
    Input::PostKey(Key::Escape, true);
    EXPECT_EQ(Trace(1), "R");
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Input::KeyPressed(Key::Escape, InputLayer::Interface));

    Input::PostPointerUp();
    Input::PostPointerDown({2, 2});
    EXPECT_EQ(Trace(2, InputLayer::Interface), "RP");
    Input::SetCaptured(InputLayer::Interface, false);
    Input::PostKey(Key::Escape, true);  // The key repeats.
    // The pointer is down, but its press went to the interface, so the game sees neither the hold
    // nor, below, the release.
    EXPECT_EQ(Trace(1), ".");
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    Input::PostPointerUp();
    EXPECT_EQ(Trace(1), ".");
}

}  // namespace
