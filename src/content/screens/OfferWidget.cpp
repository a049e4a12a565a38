/*
 * Assembles an offer from parts that write their nodes into the fields of one AdsMediator, so the
 * mediator is made first and then handed to each part. Offer is OfferButton with a decline link
 * added, while OfferBadge sets up the mark and the spinner alone.
 */
#include "content/screens/OfferWidget.h"

#include "sdk/MoxKit.h"

AdsMediator& Ui::Offer(AnyNode parent, std::string name, const Place& place, const std::string& text, Tone tone) {
    AdsMediator& offer = OfferButton(parent, std::move(name), place, text, tone);
    AddDeclineLink(offer, At(Anchor::Bottom, {0, -DeclineDrop}, {420, 90}));
    return offer;
}

AdsMediator& Ui::OfferButton(AnyNode parent, std::string name, const Place& place, const std::string& text, Tone tone) {
    auto& offer = Group(parent, std::move(name), place).Add<AdsMediator>();
    // The group already stands at the place, so the button takes just its size; passing the place
    // itself would apply the offset twice.
    AddTakeButton(offer, Sized(place.sizeDelta.x, place.sizeDelta.y), text, tone);
    return offer;
}

AdsMediator& Ui::OfferBadge(AnyNode parent, std::string name, const Place& place) {
    auto& offer = Group(parent, std::move(name), place).Add<AdsMediator>();
    AddAdvertMark(offer, offer);
    return offer;
}

void Ui::AddTakeButton(AdsMediator& offer, const Place& place, const std::string& text, Tone tone) {
    auto& button = Button<CustomButton>(offer, "TakeOffer", place, tone, text, "advert");
    if (MoxKit::hasMessage(text)) Localize(TextOf(button), text);
    UiImage& slot = IconOf(button);
    // This turns off the icon's image but not its node, which stays as the slot for the mark and
    // the spinner.
    slot.SetEnabled(false);
    AddAdvertMark(offer, slot);
    offer.takeOffer = button;
}

void Ui::AddDeclineLink(AdsMediator& offer, const Place& place) {
    offer.noThanks = GameLink(offer, "NoThanks", place, "offer_decline");
    // The link starts hidden and has to be switched on through `noThanks`.
    offer.noThanks->Self().SetActive(false);
}

void Ui::AddAdvertMark(AdsMediator& offer, AnyNode slot) {
    offer.available = Picture(slot, Fill(), "advert").Self();
    offer.progress = Picture(slot, Fill(6), "screens/spinner").Self();
    // The mark shows and the spinner does not, so an offer looks ready until its state is changed.
    offer.progress->SetActive(false);
}
