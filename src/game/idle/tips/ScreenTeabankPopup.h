#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CustomButton;
class LocalizationText;
class TeaBank;
class UiText;

/// Hands over the tips, tripled, at the end of a day. Its node carries a canvas group.
class ScreenTeabankPopup : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void OnCollect();

    Ref<CustomButton> collectButton;
    Ref<Node> moneySpawnPos;
    /// The rays behind the jar.
    Ref<Node> light;
    /// Its first child is the jar's body, which grows and turns.
    Prefab<TeaBank> bank;
    Ref<LocalizationText> dayText;
    Ref<UiText> moneyCountText;
    Ref<Node> bankSpawnPos;

private:
    void OnCreate() override;
    void ShowJar();
    void Close();
    Task Collect();

    Ref<TeaBank> bankInstance;
};
