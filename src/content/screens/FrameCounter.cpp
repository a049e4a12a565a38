/*
 * Registers a template that makes its root a box near the top edge, filled by a title that starts
 * empty and carries the counter component.
 */
#include "content/kit/ui/Ui.h"
#include "content/screens/Parts.h"
#include "game/screens/aids/FpsCounterUi.h"

void RegisterFrameCounter() {
    Resources::RegisterTemplate("Screens/FrameCounter", [](Node& root) {
        Ui::Put(root, Ui::At(Anchor::Top, {0, -340}, {700, 60}));
        Ui::Title(root, Ui::Fill(), "", 44).Self().Add<Utils::FpsCounterUi>();
    });
}
