/*
 * Operates a console page by taps, keys and direct calls, and checks what reaches the values
 * behind it. The command registered here can rebuild its page from one of the page's own buttons.
 * The fixture posts input and then steps, since the engine handles it only in a step.
 */
#include "engine/console/Console.h"

#include "engine/EngineTest.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"

namespace {

/// A page whose first control rebuilds the page, with a tuning value under it.
class Tuning : public ConsoleCommand {
public:
    void Execute() override {
        Rebuild();
        Console::PushPage(page);
    }

    int rebuilds = 0;
    float speed = 2;
    int count = 3;

private:
    void Rebuild() {
        page->RemoveCategory(category);
        category = &page->AddCategory("Tuning");
        // Pressing this removes the category that holds the button itself, so the console must
        // cope with losing a control while it is being operated.
        category->AddButton("Rebuild", [this] { ++rebuilds, Rebuild(); });
        category->AddNumber("Speed", speed).AddNumber("Count", count, ConsoleCategory::Unparsable::StoreZero);
    }

    std::shared_ptr<ConsolePage> page = std::make_shared<ConsolePage>();
    ConsoleCategory* category = nullptr;
};

class ConsoleTest : public EngineTest {
protected:
    // The unique_ptr takes ownership; `tuning` stays as a plain pointer for reading the values and
    // must not be deleted here.
    ConsoleTest() { Console::Register("Game/Tuning", std::unique_ptr<Tuning>(tuning)); }

    void TapFromTop(float y) {
        Input::PostPointerDown({800, Screen::Height - y});
        Step();
        // The console takes the press, so even the interface layer sees none.
        EXPECT_FALSE(Input::Pointer(InputLayer::Interface).pressed);
        Input::PostPointerUp();
        Step(3);
    }

    void Press(Key key) {
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        Step(3);
    }

    Tuning* tuning = new Tuning;
};

TEST_F(ConsoleTest, IsWorkedByPointerAndKeysWhileTheGameHearsNothing) {
    constexpr float FirstCommand = 290, RebuildButton = 350, SpeedInput = 455;
    Console::SetVisible(true);
    Step(3);
    TapFromTop(FirstCommand);
    ASSERT_TRUE(Console::CurrentPage());
    TapFromTop(RebuildButton);
    EXPECT_EQ(tuning->rebuilds, 1);

    TapFromTop(SpeedInput);
    Input::PostText("7.5");
    Step();
    Press(Key::Enter);
    EXPECT_EQ(tuning->speed, 7.5f);

    Press(Key::Escape);
    EXPECT_FALSE(Console::CurrentPage());
    Press(Key::Escape);
    EXPECT_FALSE(Console::IsVisible());
}

TEST_F(ConsoleTest, NumbersThatDoNotParseKeepTheValueOrStoreZero) {
    ASSERT_TRUE(Console::Run("Game/Tuning"));
    for (const char* text : {"fast", "", "1.5x", "nan"}) Console::CurrentPage()->Operate("Speed", text);
    EXPECT_EQ(tuning->speed, 2);
    Console::CurrentPage()->Operate("Count", " -4 ");
    EXPECT_EQ(tuning->count, -4);
    // Blanks around a number are accepted, but 1.5 is not a whole number and stores 0 in place of
    // the -4.
    Console::CurrentPage()->Operate("Count", "1.5");
    EXPECT_EQ(tuning->count, 0);
}

}  // namespace
