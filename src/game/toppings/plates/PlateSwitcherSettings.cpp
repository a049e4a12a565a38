/*
 * Pushes a developer console page with three numbers that tune a plate's drop.
 */
#include "game/toppings/plates/PlateSwitcherSettings.h"

#include "engine/console/ConsolePage.h"
#include "game/toppings/plates/Plate.h"

void PlateSwitcherSettings::Execute() {
    // Built on the first call and kept, so later calls push the same page.
    if (!page) {
        constexpr auto zero = ConsoleCategory::Unparsable::StoreZero;
        page = std::make_shared<ConsolePage>();
        page->AddCategory("Plate")
            .AddNumber("Drop duration", Game::Plate::DropSpeed, zero)
            .AddNumber("Drop animation speed", Game::Plate::DropAnimationSpeed, zero)
            .AddNumber("Drop type", Game::Plate::DropAnimationType, zero);
    }
    Console::PushPage(page);
}
