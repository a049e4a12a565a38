/*
 * Drives the loading bar and the switch to the main scene. OnUpdate moves fillValue each frame,
 * and the SceneSwitch task waits for it to reach 1, so the bar itself paces the switch.
 */
#include "game/core/boot/GameInit.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/LaunchTimer.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float FirstFill = 0.2f;

}  // namespace

void GameInit::OnCreate() {
    MoxKit::trackApplicationLoaded();
}

void GameInit::OnStart() {
    LaunchTimer::StartTimer();
    StartTask(SceneSwitch());
}

void GameInit::OnUpdate() {
    const float delta = Time::Delta();
    // Before the kit is ready the bar eases towards its progress. Afterwards it gains 1 per
    // second, so from 0.4 it needs about 0.6 s.
    Fill(MoxKit::isInitialized() ? fillValue + delta : Math::Lerp(fillValue, MoxKit::initProgress(), delta));
}

void GameInit::Fill(float n) {
    fillValue = Math::Clamp01(n);
    loadingBar->SetAnchors(Vec2::Zero, {fillValue, 1});
}

Task GameInit::SceneSwitch() {
    MoxKit::trackTutorialStep("load_screen", "begin_load_game");
    Fill(FirstFill);
    const auto loading = Scenes::Load(MAIN_SCENE_NAME);
    loading->allowActivation = false;
    co_await Until(MoxKit::isInitialized);
    co_await Until([this] { return Math::Approximately(fillValue, 1); });
    Graphics::SetQualityLevel(MoxKit::gameConfig().quality);
    MoxKit::trackTutorialStep("load_screen", "end_load_game");
    loading->allowActivation = true;
}
