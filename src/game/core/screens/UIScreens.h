#pragma once

#include "game/core/Singleton.h"
#include "game/core/screens/IScreenElement.h"
#include "game/core/screens/TypeScreen.h"

class Canvas;

/// The screen manager, on the root canvas: every screen and widget lives below it.
class UIScreens : public Singleton<UIScreens> {
public:
    /// The elements that make up a screen type, in the order they are shown.
    struct CompositionScreen {
        TypeScreen type = TypeScreen::NONE;
        std::vector<Ref<IScreenElement>> elements;
    };

    /// Shows the composition and hides the rest. An element that both screens share is left alone.
    void GoToScreen(TypeScreen typeScreen, bool immediately = false);
    void HideShownElements(bool immediately);
    TypeScreen CurrentScreen() const { return currentScreen; }
    void SetCurrentScreen(TypeScreen typeScreen) { currentScreen = typeScreen; }

    /// The first element of a class; empty when there is none.
    template <class T>
    Ref<T> GetElement() const {
        for (const Ref<IScreenElement>& element : elements) {
            if (T* found = dynamic_cast<T*>(element.Get())) return found;
        }
        return nullptr;
    }
    const std::vector<Ref<IScreenElement>>& GetElements() const { return elements; }
    const std::vector<Ref<IScreenElement>>& ShownElements() const { return shownElements; }

    /// While false, no touch reaches any control.
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool interactable);
    /// Blocks every touch for some real seconds. Of overlapping calls, the first to run out unlocks.
    void WaitInteractable(float time);

    /// Stops the running sequence, if any, and runs this one.
    void GoToSquension(Task squension);
    void ClearSquension();
    /// Begins a wait that ends when `screen` calls `NextSquension`, even if that is before it is awaited.
    Suspension WaitSquension(TypeScreen screen);
    /// Lets the sequence go on. A screen passes its own type, so that a late or repeated call releases no other's wait.
    void NextSquension(TypeScreen from);

    Ref<Canvas> canvas;
    std::vector<CompositionScreen> compositions;

protected:
    void Setup() override;

private:
    void OnUpdate() override;
    void OnBackKey();
    Task UnlockAfter(float time);

    std::vector<Ref<IScreenElement>> elements;
    std::vector<Ref<IScreenElement>> shownElements;
    TypeScreen currentScreen = TypeScreen::NONE;
    bool isInteractable = true;
    /// Back presses on the start screen, and the seconds since the first of them.
    int _exitClic = 0;
    float _secondGametame = 0;
    TaskHandle squensionRunner;
    /// The screen for which the sequence waits.
    std::optional<TypeScreen> waitingSquension;
};
