/*
 * Settles which bay shows in a cell when several share it, then keeps opening and closing its end
 * walls as neighbouring parts come and go.
 */
#include "content/core/backdrops/OrderBay.h"

#include "game/core/world/Environment.h"

namespace {

Cell CellOf(const Node& piece) {
    return piece.Require<EnvironmentObject>().AnchorPosition();
}

}  // namespace

void OrderBay::OnStart() {
    // Stopping at itself means a bay hides only those listed before it, so the last one in a cell
    // stays visible.
    for (const OrderBay* other : Environment::Instance().Self().GetAllInChildren<OrderBay>()) {
        if (other == this) break;
        if (CellOf(other->Self()) == CellOf(Self())) other->stage->SetActive(false);
    }
    FitEnds();
}

void OrderBay::FitEnds() {
    const Environment& environment = Environment::Instance();
    const int row = CellOf(Self()).z;
    leftEnd->SetActive(!environment.HasPart({Environment::TableLane, 0, row - 1}));
    rightEnd->SetActive(!environment.HasPart({Environment::TableLane, 0, row + 1}));
}
