#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

#include <optional>

/// The backdrop behind the league's window, and the way back to the city.
class ScreenLeaderBoard : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    /// Ignored during a promotion, whose screens lead back to this one.
    void Back();
    void SetBackButtonActive(bool active) { backButton->SetIsClickable(active); }
    Ref<CustomButton> BackButton() const { return backButton; }

    /// How opaque the backdrop is once it has faded in.
    static constexpr float BackdropAlpha = 0.85f;

    Ref<CustomButton> backButton;
    Ref<UiImage> bg;

private:
    void OnCreate() override;
    /// The world shows through the backdrop only while it fades, and is drawn there without shadows.
    void ShadeWorld(bool shaded);

    Tween fade;
    std::optional<float> worldShadowDistance;
};
