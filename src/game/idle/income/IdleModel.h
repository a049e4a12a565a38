#pragma once

#include "game/core/Singleton.h"

namespace Idle {

/// The customers of the idle restaurant, and what they earn.
class IdleModel : public Singleton<IdleModel> {
public:
    void AddCustomer(const std::string& /*customer*/) {}

protected:
    void Setup() override {}
};

}  // namespace Idle
