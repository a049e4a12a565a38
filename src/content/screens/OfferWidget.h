#pragma once

#include "content/core/ui/Controls.h"
#include "game/screens/ads/AdsMediator.h"

/// The looks of a rewarded offer. Its buttons are called "TakeOffer" and "NoThanks". A `text` that is a string key is
/// translated; any other stands as it is, and `TextOf(offer.takeOffer)` reaches it.
namespace Ui {

/// How far the middle of the decline link lies below the take button.
constexpr float DeclineDrop = 52;

/// A take button at `place`, with the decline link below it.
AdsMediator& Offer(AnyNode parent, std::string name, const Place& place, const std::string& text,
                   Tone tone = Tone::Gold);
/// The take button alone.
AdsMediator& OfferButton(AnyNode parent, std::string name, const Place& place, const std::string& text,
                         Tone tone = Tone::Gold);
/// Only the advert mark and its spinner, for an offer that the rules take with `TakeOffer`.
AdsMediator& OfferBadge(AnyNode parent, std::string name, const Place& place);

// The parts, for an offer of another shape.

void AddTakeButton(AdsMediator& offer, const Place& place, const std::string& text, Tone tone = Tone::Gold);
void AddDeclineLink(AdsMediator& offer, const Place& place);
/// Fills `slot` with the advert mark, and the spinner that stands in for it while the offer waits.
void AddAdvertMark(AdsMediator& offer, AnyNode slot);

}  // namespace Ui
