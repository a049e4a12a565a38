#pragma once

#include "engine/Core.h"

namespace Idle {

class Customer;

/// The customers of the coming levels, waiting outside the restaurant.
class IdlePersonsQueue : public Component {
public:
    std::vector<Ref<Node>> _personsSpawnPositions;

private:
    void OnEnable() override;

    std::vector<Ref<Customer>> cutomers;
};

}  // namespace Idle
