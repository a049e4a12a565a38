#pragma once

#include "game/core/Singleton.h"

class UiText;

/// Shows developers how long it took from the start of the boot scene to that of the main scene.
class LaunchTimer : public Singleton<LaunchTimer> {
public:
    static void StartTimer();
    static void StopTimer();

    Ref<UiText> label;

protected:
    void Setup() override {}
    void OnStart() override { StopTimer(); }
};
