#pragma once

#include "engine/Core.h"

class CustomButton;

/// One offer of a rewarded advert: it waits for the advert, plays it when taken, and reports how the offer ended.
///
///     offer->ShowOffer(MoxKitApp::AD_REWARDED_PRESENT);
///     offer->callbackResult = [this](AdsMediator::ResultMediator result) { OnOfferResult(result); };
///
/// Each of the buttons and views may be absent.
class AdsMediator : public Component {
public:
    enum class ResultMediator { NoThanks, AdsDone, AdsAbort };
    using ResultHandler = std::function<void(ResultMediator)>;

    /// Real seconds before the decline button shows.
    static constexpr float TIME_SHOW_NO_TAHNKS = 3;
    static constexpr const char* KEY_MESSAGE_NO_INTERNET_CONNECTION = "no_internet_connection_message";

    /// Reports the offer and starts to wait for the advert of this placement.
    void ShowOffer(std::string placement);
    /// Back to waiting. After a closed advert the decline button shows at once.
    void ResetState(bool isCloseAds);
    /// Plays the advert if there is one. An offer that has been rewarded ignores this until it is shown again.
    void TakeOffer();
    void OnCloseReward(bool result);
    virtual void OnNoThanks();
    /// Hides both buttons.
    void Disable();

    void SetKey(std::string placement) { key = std::move(placement); }
    void SetAction(ResultHandler handler) { callbackResult = std::move(handler); }
    void ChangeDisplayInfo(Ref<Node> newProgress, Ref<Node> newAvailable);

    Event<> onDisable;
    /// Raised when the offer is taken and there is no advert.
    Event<> onLoadOffer;
    Event<> onResetState;
    /// Raised after `callbackResult` when an advert closes; not for a declined offer.
    Event<ResultMediator> onResult;

    std::string key;
    /// The spinner, and what shows in its place while the advert is ready.
    Ref<Node> progress, available;
    Ref<CustomButton> takeOffer, noThanks;
    bool isRewardedAvailable = false;
    bool isClickAvailable = false;
    ResultHandler callbackResult;

protected:
    /// Whether the take button works before the advert is ready, and tells a player who is offline so.
    virtual bool AnswersWhileWaiting() const { return true; }
    virtual void OnPolled(bool /*isReady*/) {}
    virtual void OnAdvertStarted() {}

    void OnDisable() override { noThanksDelay.Kill(); }

private:
    enum class Outcome { Open, Playing, Rewarded, Declined };

    void OnUpdate() override;
    bool HasAdvert() const;
    void SetReady(bool isReady);
    void SetTakeClickable(bool clickable);
    void PlayAdvert();
    void KeepWaiting();
    void ShowNoThanks();
    void HideNoThanks();

    /// The spinner's angle, and the game time of its last step.
    float angle = 0;
    double time = 0;
    Outcome outcome = Outcome::Open;
    Tween noThanksDelay;
};
