/*
 * Puts up the kit's rating, consent and support dialogs and keeps their outcome in the
 * preferences. The two rating entry points share one stored flag, so either of them uses up the
 * turn for both. A dialog here gives way to a card that is already up.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "sdk/Analytics.h"
#include "sdk/Host.h"
#include "sdk/MoxKit.h"
#include "sdk/cards/Cards.h"

namespace MoxKit {
namespace {

constexpr const char* RateShownKey = "MoxKit.RateAppPopupShown";
constexpr const char* ConsentKey = "MoxKit.Consent";

bool TakeRateTurn(const char* event, bool force) {
    if (IsRateAppPopupShown() && !force) return false;
    Record(event, {force});
    Prefs::SetInt(RateShownKey, 1);
    return true;
}

/// With no address, the dialog can only be closed.
void OfferLink(Cards::Dialog dialog, const std::string& url) {
    if (url.empty()) dialog.accept.clear();
    Cards::ShowDialog(dialog, [url](bool accepted) {
        if (accepted) Device::OpenUrl(url);
    });
}

}  // namespace

bool showCustomRateAppPopup(bool force) {
    return TakeRateTurn("showCustomRateAppPopup", force);
}

bool showRateAppPopup(bool force) {
    // The card is checked first because TakeRateTurn already writes the flag. The other way round,
    // a call during a card would use up the turn and show nothing.
    if (IsCardShown() || !TakeRateTurn("showRateAppPopup", force)) return false;
    OfferLink({"star", "sdk_rate_title", "sdk_rate_body", "sdk_rate_accept", "sdk_close"}, storeUrl());
    return true;
}

bool IsRateAppPopupShown() {
    return Prefs::GetInt(RateShownKey) == 1;
}

bool consentApplies() {
    return sdkSettings().consent == 1;
}

bool IsConsentWithdrawn() {
    // With nothing stored, the default of 1 counts as not withdrawn.
    return Prefs::GetInt(ConsentKey, 1) == 0;
}

void revokeConsent() {
    Record("revokeConsent");
    Prefs::SetInt(ConsentKey, 0);
    // The withdrawal is stored before this check, so it holds even when no dialog can be shown.
    if (IsCardShown()) return;
    Cards::ShowDialog({"shield", "sdk_consent_title", "sdk_consent_body", "sdk_consent_accept", "sdk_consent_decline"},
                      [](bool accepted) { Prefs::SetInt(ConsentKey, accepted); });
}

void showSupport(const std::string& extraText) {
    Record("showSupport", {extraText});
    if (IsCardShown()) return;
    OfferLink({"mail", "sdk_support_title", "sdk_support_body", "sdk_support_accept", "sdk_close"},
              sdkSettings().support_url);
}

}  // namespace MoxKit
