#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class LocalizationText;
class UiButton;

/// The no-internet popup. The game stands still behind it once it has faded in.
class PopupMessage : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    /// Shows the string of a key, and tries to `Hide` two real seconds later.
    void Show(const std::string& message);
    void Show(const char* message) { Show(std::string(message)); }
    /// Does nothing while the configuration asks for the newer panel, which only `HideWidget` takes away.
    void Hide(bool immediately) override;
    void HideWidget(bool immediately);

    Ref<LocalizationText> localization;
    Ref<CanvasGroup> group;
    Ref<Node> panelNoConnect;
    Ref<Node> panelNoConnectOld;
    Ref<UiButton> buttonOk;

private:
    Task HideLater();

    Tween tweener;
    TaskHandle routine;
};
