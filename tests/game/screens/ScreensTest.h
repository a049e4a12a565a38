#pragma once

#include "../core/CoreTest.h"
#include "engine/ui/UiQuery.h"
#include "game/core/controls/CustomButton.h"

/// The real screens, worked by a finger, on levels whose phases wait for the test.
class ScreensTest : public CoreTest {
protected:
    template <class Element>
    static Element& Get() {
        return *UIScreens::Instance().GetElement<Element>();
    }
    static bool Shows(const std::string& text) { return std::ranges::count(UiQuery::VisibleTexts(), text) > 0; }

    /// Taps a button as soon as it can be reached.
    void Tap(const std::string& button) { ASSERT_TRUE(NewHand().TapButton(button, 10)) << button; }
    void Await(const std::string& button) {
        ASSERT_TRUE(driver->WaitUntil([&] { return Hand::CanTap(button); })) << button;
    }
};
