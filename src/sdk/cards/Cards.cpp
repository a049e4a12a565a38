#include "sdk/cards/Cards.h"

#include "sdk/cards/Card.h"

namespace MoxKit::Cards {

void ShowAdvert(float seconds, bool, Answer onClose) {
    Node& root = Node::Create("MoxKitCard");
    root.KeepAcrossLoads();
    Card& card = root.Add<Card>();
    card.seconds = seconds;
    card.onClose = std::move(onClose);
}

void ShowDialog(const Dialog&, Answer onClose) {
    ShowAdvert(0, false, std::move(onClose));
}

Node& CreateBanner() {
    return Node::Create("MoxKitBanner");
}

Node& CreatePromoTile() {
    return Node::Create("MoxKitPromo");
}

}  // namespace MoxKit::Cards
