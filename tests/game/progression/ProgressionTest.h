#pragma once

#include "game/core/CoreTest.h"

/// The real game on levels of the test's own, with a finger.
class ProgressionTest : public CoreTest {
protected:
    template <class T>
    static T& Element() {
        return *UIScreens::Instance().GetElement<T>();
    }
    static PlayerData& Data() { return PlayerData::Instance(); }
    static Inventory::Item* Item(const std::string& name) { return Database::Instance().GetItemByName(name); }
    static bool Owns(const std::string& name) { return Database::Instance().IsOwned(Item(name)); }
    static TypeScreen Screen() { return UIScreens::Instance().CurrentScreen(); }

    void Open(TypeScreen screen, double thenWait = 1) {
        UIScreens::Instance().GoToScreen(screen);
        driver->Wait(thenWait);
    }
    /// Plays an order up to the first of the screens that follow its result.
    void FinishOrder(const std::string& nextScreen) {
        CookOrder();
        Release(TypeScreen::ORDER_RESULT);
        driver->WaitForScreen(nextScreen);
    }

    Hand hand{Style::Good, [this] { driver->Step(); }};
};
