#pragma once

#include "game/fish/FishHudScreen.h"

class UiImage;

/// The screen of the scraper. Its bar's holder grows in and shrinks away with it.
class ScreenFishCleaning : public FishHudScreen {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void SetProgressBarFillAmount(float amount);

    Ref<Node> progressBar;
    /// A plain fill that is there beside the quality bar, which is what the phase uses.
    Ref<UiImage> progressBarFill;

private:
    Tween scaling;
};
