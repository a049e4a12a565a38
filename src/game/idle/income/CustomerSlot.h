#pragma once

#include "game/idle/room/RoomItem.h"

namespace Idle {

/// A seat, somewhere under a table. Its node's name is that of its seat record.
class CustomerSlot : public Component {
public:
    RoomItem& Table() {
        if (!item) item = Self().GetInParents<RoomItem>();
        return *item;
    }
    float Multiplier() { return Table().data->GetCurrentState().multiplier; }

    Ref<RoomItem> item;
};

}  // namespace Idle
