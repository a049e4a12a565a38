#pragma once

#include "sdk/MoxKitGameConfig.h"

#include <functional>
#include <map>
#include <string>

/// The publishing kit: configuration, strings, adverts, prompts and analytics. All of it is local.
/// Every call that reports or shows something adds a line to the analytics file.
namespace MoxKit {

// Start-up

struct Config {
    std::string appKey;
};

/// Reads the configuration and the strings; the kit is ready when it returns.
void init(const Config& config);
bool isInitialized();
/// 0 to 1.
float initProgress();

// Configuration and strings

/// The shipped values with the player's `config.json` laid over them; the defaults before `init`.
const MoxKitGameConfig& gameConfig();
/// The shipped values alone, to fall back on when an overriding table is malformed.
const MoxKitGameConfig& shippedGameConfig();
/// Address of the game's store page; empty when it has none.
std::string storeUrl();

bool hasMessage(const std::string& key);
/// The English text for a key; empty when there is none.
std::string message(const std::string& key);

// Adverts. A close callback comes exactly once, in a later step, even when nothing could be shown.
// It may outlive whoever asked: capture handles, not `this`.

bool isInterstitialAvailable(const std::string& place, bool ignoreDelay = false);
void showInterstitial(const std::string& place, std::function<void()> onClose = {});
bool isRewardedAvailable(const std::string& place);
/// The callback is told whether the advert was watched to its end.
void showRewarded(const std::string& place, std::function<void(bool rewarded)> onClose);
void showBanner();
void hideBanner();
void showCrossPromo();
void hideCrossPromo();

// Prompts

/// True when the game should now show its own rate-us widget: once for each install, or if forced.
bool showCustomRateAppPopup(bool force);
/// The kit's own rating card, under the same rule.
bool showRateAppPopup(bool force);
bool IsRateAppPopupShown();
bool consentApplies();
/// Withdraws the consent and asks for it again. Nothing is recorded while it is withdrawn.
void revokeConsent();
void showSupport(const std::string& extraText);

// Analytics

enum class ItemSource { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };
using CustomData = std::map<std::string, std::string>;

void trackApplicationLoaded();
void trackTutorialStep(const std::string& screen, const std::string& step);
void trackLevelStarted(const std::string& tag, int level);
void trackLevelCompleted(const std::string& tag, int level, int stars);
void trackLevelExtraStarted(const std::string& tag);
void trackLevelExtraCompleted(const std::string& tag, int stars);
void trackChunkStarted(const std::string& name, int number);
void trackChunkCompleted();
void trackChunkFailed();
void trackSoftIncome(int amount, int balanceBefore, const std::string& place);
void trackSoftOutcome(int amount, int balanceBefore, const std::string& place);
void trackHardIncome(int amount, int balanceBefore, const std::string& place);
void trackHardOutcome(int amount, int balanceBefore, const std::string& place);
void trackItem(const std::string& name, int owned, ItemSource source, const CustomData& data);
void trackItemLoss(const std::string& name, int owned, ItemSource source, const CustomData& data);
void trackRewardedOffer(const std::string& place, const std::string& text, bool eventLimit);
void trackEvent(const std::string& name);
void trackEvent(const std::string& name, int value);
/// May be called before `init`.
void trackEarlyEvent(const std::string& name, const std::string& value);

}  // namespace MoxKit
