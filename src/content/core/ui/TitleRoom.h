#pragma once

#include "content/kit/ui/Ui.h"

namespace Ui {

/// The room of the title cards: a wall between two lanterns, over the wainscot and the counter. What hangs on the
/// wall goes in the group it answers, behind the lanterns.
Node& TitleRoom(AnyNode parent);

}  // namespace Ui
