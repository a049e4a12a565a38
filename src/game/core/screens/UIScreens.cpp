/*
 * Switches screens by comparing the wanted composition with shownElements: what is no longer
 * needed is hidden, what is new is shown, and shared elements stay untouched. Setup must run
 * first, since it collects the elements that GetElement searches. Scripted sequences run as a
 * single task, which pauses in WaitSquension until the named screen calls NextSquension. OnUpdate
 * watches the back key and passes it to the button of the current screen.
 */
#include "game/core/screens/UIScreens.h"
#include "game/core/controls/PopupMessage.h"

#include "engine/base/Guarded.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/controls/CustomButton.h"
#include "game/idle/city/ScreenCity.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/progression/league/ScreenLeaderBoard.h"
#include "game/progression/shop/ScreenInventory.h"
#include "game/screens/hud/ScreenGameplay.h"
#include "game/screens/hud/ScreenPauseGame.h"

namespace {

/// A second back press within this time quits.
constexpr float QuitWindowSeconds = 1;

bool Contains(const std::vector<Ref<IScreenElement>>& list, const Ref<IScreenElement>& element) {
    return std::ranges::find(list, element) != list.end();
}

// A fault in one element must not leave the others half switched.

void Hide(const Ref<IScreenElement>& element, bool immediately) {
    // An empty reference is skipped, so a composition may have unfilled slots.
    if (element) Guarded("Hiding a screen", [&] { element->Hide(immediately); });
}

void Show(const Ref<IScreenElement>& element, bool immediately) {
    if (element) Guarded("Showing a screen", [&] { element->Show(immediately); });
}

}  // namespace

void UIScreens::Setup() {
    for (IScreenElement* element : Self().GetAllInChildren<IScreenElement>(Inactive::Include))
        elements.push_back(element);
    for (const auto& element : elements) Hide(element, true);
}

void UIScreens::GoToScreen(TypeScreen typeScreen, bool immediately) {
    // Set before any element is touched, because elements may switch screens themselves and the
    // loop below checks for that.
    currentScreen = typeScreen;
    if (typeScreen == TypeScreen::NONE) HideShownElements(false);
    const auto composition = std::ranges::find(compositions, typeScreen, &CompositionScreen::type);
    // A type without a composition still becomes the current screen, but what is on display stays,
    // except for NONE, which has just hidden it.
    if (composition == compositions.end()) return;

    // Loops over a copy, because the body erases from shownElements and would otherwise invalidate
    // the iteration.
    for (const auto& element : std::vector(shownElements)) {
        if (Contains(composition->elements, element)) continue;
        std::erase(shownElements, element);
        Hide(element, false);
    }
    for (const auto& element : composition->elements) {
        // An element that switches to another screen as it shows has the last word.
        if (currentScreen != typeScreen) return;
        if (Contains(shownElements, element)) continue;
        // Recorded before Show, so that a switch made from within Show finds this element in the
        // list and can hide it.
        shownElements.push_back(element);
        Show(element, immediately);
    }
}

void UIScreens::HideShownElements(bool immediately) {
    // The list is emptied before the first Hide, so an element that calls back from its Hide
    // already sees nothing shown.
    for (const auto& element : std::exchange(shownElements, {})) Hide(element, immediately);
}

void UIScreens::SetIsInteractable(bool interactable) {
    isInteractable = interactable;
    canvas->Self().Require<Raycaster>().SetEnabled(interactable);
}

void UIScreens::WaitInteractable(float time) {
    SetIsInteractable(false);
    StartTask(UnlockAfter(time));
}

Task UIScreens::UnlockAfter(float time) {
    co_await WaitReal(time);
    SetIsInteractable(true);
}

void UIScreens::GoToSquension(Task squension) {
    // Clearing must come first; done afterwards, it would stop the new sequence and drop its wait.
    ClearSquension();
    squensionRunner = StartTask(std::move(squension));
}

void UIScreens::ClearSquension() {
    std::exchange(squensionRunner, {}).Stop();
    waitingSquension.reset();
}

Suspension UIScreens::WaitSquension(TypeScreen screen) {
    waitingSquension = screen;
    // The condition reads the member itself, so ClearSquension ends the wait as well as
    // NextSquension.
    return While([this] { return waitingSquension.has_value(); });
}

void UIScreens::NextSquension(TypeScreen from) {
    // An empty optional equals no screen, so a call while nothing waits does nothing.
    if (waitingSquension == from) waitingSquension.reset();
}

void UIScreens::OnUpdate() {
    // The clock runs only after a first press. Presses 0.4 seconds apart quit; after 1.2 seconds
    // the count is back at 0, and the second press counts as a first.
    if (_exitClic > 0) _secondGametame += Time::Delta();
    if (_secondGametame >= QuitWindowSeconds) {
        _exitClic = 0;
        _secondGametame = 0;
    }
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::F1)) OnBackKey();
}

void UIScreens::OnBackKey() {
    // The game stands still behind the popup; pausing and continuing would set it going where no touch can reach it.
    const Ref<PopupMessage> popup = GetElement<PopupMessage>();
    if (popup && popup->Self().IsActive() && currentScreen != TypeScreen::START_GAME) return;

    switch (currentScreen) {
        case TypeScreen::START_GAME:
            // Tests the count before raising it: the first press sees 0, the second sees 1 and
            // quits.
            if (_exitClic++ > 0) Application::Quit();
            break;
        case TypeScreen::GAME_HUD: GetElement<ScreenGameplay>()->OnPauseButton(); break;
        case TypeScreen::PAUSE_HUD: GetElement<ScreenPauseGame>()->OnContinue(); break;
        // Runs the button's own click action, so the back key and a tap leave the screen the same
        // way.
        case TypeScreen::ROOM_SCREEN: GetElement<ScreenRoom>()->backButton->InvokeOnClickAction(); break;
        case TypeScreen::INVENTORY_SCREEN: GetElement<ScreenInventory>()->backButton->InvokeOnClickAction(); break;
        case TypeScreen::LEADER_BOARD_SCREEN: GetElement<ScreenLeaderBoard>()->backButton->InvokeOnClickAction(); break;
        case TypeScreen::CITY_SCREEN: GetElement<ScreenCity>()->BackButton().InvokeOnClickAction(); break;
        default: break;
    }
}
