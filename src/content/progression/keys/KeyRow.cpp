/*
 * Supplies the key row as two named templates, one for the row and one for a single key, and sets
 * up the KeyCollector that uses them. The parts are joined by path strings, so a path has to be
 * spelled the same where it is registered and where it is assigned.
 */
#include "content/core/MainScene.h"
#include "content/kit/ui/Ui.h"
#include "content/progression/keys/KeysContent.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/keys/KeyDisplayItem.h"

using namespace Ui;

namespace {

void BuildIcon(Node& root) {
    auto& key = Put(root, Sized(84)).Add<KeyDisplayItem>();
    // Both pictures stretch over the root, so a key can be resized as a whole, as the loot screen
    // does when it sets 136 in place of 84.
    key._closedKey = Picture(root, Fill(), "key_empty").Box();
    key._openedKey = Picture(root, Fill(), "key").Box();
}

void BuildRow(Node& root) {
    auto& row = Put(root, Sized(330, 110)).Add<WidgetKeyProgress>();
    DarkPill(root, Sized(330, 104));
    row._keySpawnPoint = Row(root, "Keys", Fill(), 10).Box();
    row._keyDisplayPrefab = "Keys/Icon";
}

}  // namespace

void RegisterKeyRow() {
    Resources::RegisterTemplate("Keys/Icon", BuildIcon);
    Resources::RegisterTemplate("Keys/Row", BuildRow);
}

void AddKeyCollector(MainScene& scene) {
    auto& keys = scene.AddManager<KeyCollector>("KeyCollector");
    keys._levelKeyPrefab = "Pickups/Key";
    keys._widgetKeyProgressPrefab = "Keys/Row";
    keys._defaultBestPrizeSprite = IconSprite("coins");
    // A row is what three keys open. Its money, then the chance and the cost of the best prize, and of the crystal.
    keys._lootPrizeData = {{{130, 8, 40, 10, 30}, {190, 25, 60, 25, 40}, {280, 100, 80, 60, 60}}};
    // Same column order as above. Its first row pays 220, gives the best prize a chance of 35 at a
    // cost of 60, and sets the crystal's chance and cost to 0.
    keys._lootPrizeDataFirstPlay = {{{220, 35, 60, 0, 0}, {250, 100, 60, 40, 40}, {310, 100, 80, 100, 60}}};
}
