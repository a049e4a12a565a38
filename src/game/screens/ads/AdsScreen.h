#pragma once

#include "game/core/Singleton.h"

class CanvasGroup;
class UiButton;
class UiText;

/// A stand-in advert for development. While one is in the scene, rewarded offers play it instead of the kit's.
class AdsScreen : public Singleton<AdsScreen> {
public:
    /// The callback is told whether the advert ran to its end.
    void Show(std::string place, std::function<void(bool)> callback);
    /// Ends the advert without its reward.
    void Close();

    Ref<CanvasGroup> group;
    Ref<UiButton> close;
    Ref<Node> process;
    Ref<UiText> title;

protected:
    void Setup() override;

private:
    Task DoShow(std::string place);
    Task Hide(bool result);

    std::function<void(bool)> resultCallback;
    TaskHandle showing;
};
