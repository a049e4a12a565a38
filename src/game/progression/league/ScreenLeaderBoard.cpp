/*
 * Fades the backdrop and the back button in and out, and switches off the world's shadows in
 * between. Show and Hide can interrupt each other, so each stops the running fade first, and
 * ShadeWorld can be called twice in a row without losing the saved distance.
 */
#include "game/progression/league/ScreenLeaderBoard.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/city/RestaurantObjectFocuser.h"
#include "game/progression/league/WidgetLeaderBoard.h"
#include "game/screens/ads/MenuInterstitial.h"

#include <utility>

namespace {

constexpr float FadeSeconds = 0.3f;

void ReturnToCity() {
    UIScreens::Instance().GoToScreen(TypeScreen::CITY_SCREEN);
    if (RestaurantObjectFocuser::isInTutorialProcess)
        RestaurantObjectFocuser::Instance().ContinueTutorialAfterLeaderBoard();
}

}  // namespace

void ScreenLeaderBoard::OnCreate() {
    backButton->AddClickAction([this] { Back(); });
}

void ScreenLeaderBoard::Show(bool immediately) {
    // A Hide still fading out would otherwise finish later and switch off the screen that is being
    // shown.
    fade.Kill();
    Tween::KillAll(backButton->Self());
    bg->SetAlpha(immediately ? BackdropAlpha : 0);
    Self().SetActive(true);
    ShadeWorld(true);
    SetBackButtonActive(true);
    if (immediately) {
        backButton->Self().SetLocalScale(1);
    } else {
        fade = Tween::Fade(*bg, BackdropAlpha, FadeSeconds);
        Tween::Scale(backButton, 1, FadeSeconds);
    }
}

void ScreenLeaderBoard::Hide(bool immediately) {
    fade.Kill();
    ShadeWorld(false);
    if (immediately) return Self().SetActive(false);
    fade = Tween::Fade(*bg, 0, FadeSeconds).OnComplete(this, [this] { Self().SetActive(false); });
    Tween::Scale(backButton, 0, FadeSeconds);
}

void ScreenLeaderBoard::ShadeWorld(bool shaded) {
    float& distance = Eye::Instance().MainCamera().shadowDistance;
    // The optional doubles as the flag for a shaded world. Without the test, a second Show would
    // save the 0 set by the first, and Hide could not bring back a distance of, say, 80.
    if (shaded && !worldShadowDistance) {
        worldShadowDistance = std::exchange(distance, 0.f);
    } else if (!shaded && worldShadowDistance) {
        distance = *worldShadowDistance;
        worldShadowDistance.reset();
    }
}

void ScreenLeaderBoard::Back() {
    if (!UIScreens::Instance().GetElement<WidgetLeaderBoard>()->IsPromoting())
        AfterMenuInterstitial(this, ReturnToCity);
}
