#pragma once

#include "content/customers/people/Pose.h"

/// Poses and motions that several animators share.
namespace Motions {

/// Hands resting on the counter.
Pose AtCounter();
/// Both hands under a dish.
Pose Carrying();
Pose Seated();

/// Breathes in a pose and glances about; it repeats every `IdleSeconds`.
Motion Breathing(Pose pose);
constexpr float IdleSeconds = 9;

/// Two steps every `period` seconds. The arms swing by `armSwing` from where `upperBody` has them.
Motion Walking(Pose upperBody, float period, float armSwing);

}  // namespace Motions
