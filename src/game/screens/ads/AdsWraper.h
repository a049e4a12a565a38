#pragma once

#include "engine/Core.h"

/// The way to the kit's rewarded adverts; in a scene that holds an `AdsScreen`, to that stand-in. As a component it
/// stops game time while the game is out of focus.
class AdsWraper : public Component {
public:
    static void TrackRewardedOffer(const std::string& place);
    static bool IsRewardedAvailable(const std::string& place);
    /// The callback is told whether the advert was watched to its end. It may outlive whoever asked.
    static void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    /// Stops game time, or undoes that. A freeze that a tutorial, a popup or the pause screen made is left alone.
    void Pause(bool parametr);
    /// Gives memory back while the game is in the background.
    static Task WaitForRealTime(float delay);

    /// Whether the stand-in advert is ready.
    static inline bool& isAvailableAds = RunStatic<bool>(true);
    bool isPaused = false;

protected:
    void OnCreate() override;

private:
    void OnLeaveOrReturn(bool hasLeft);

    bool hasFrozenTime = false;
};
