/*
 * Starts a new game for each kind of knife, grants and selects that knife, lets the player reach
 * the cutting phase and films one press in eight frames.
 */
#include "content/rolling/knives/KnifeShapes.h"
#include "drive/GameProbe.h"
#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "game/core/inventory/Database.h"

namespace {

/// Each knife cutting the first order's roll.
const GalleryGroup knives("rolling", [](Gallery& gallery) {
    for (const KnifeShapes::Kind kind : KnifeShapes::AllKinds) {
        Driver& driver = gallery.NewGame();
        Database& items = Database::Instance();
        const Inventory::Item* knife = items.GetItemByName(KnifeShapes::ItemName(kind));
        items.Grant(knife);
        items.SelectItemByType(knife);
        Player(driver, Style::Good).PlayUntil([] { return GameProbe::Phase() == "CutPhaseData"; });
        driver.Wait(1.5);
        // Posted directly, because Hand::Press would step the game before the strip begins.
        Input::PostPointerDown(Hand::Middle);
        gallery.AddStrip(knife->name, 8, 0.91f);
    }
});

}  // namespace
