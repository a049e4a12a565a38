/*
 * Joins the features into one game. Each feature offers two functions: one registers its templates
 * at launch, the other adds its part to the main scene when that scene is built. Both passes go
 * through the same table in the same order. Items and levels are loaded in between, before either
 * scene is registered.
 */
#include "content/Content.h"

#include "content/core/BootScene.h"
#include "content/core/CoreContent.h"
#include "content/core/ItemArt.h"
#include "content/core/MainScene.h"
#include "content/customers/CustomerContent.h"
#include "content/fish/FishContent.h"
#include "content/idle/IdleContent.h"
#include "content/kitchen/KitchenContent.h"
#include "content/progression/ProgressionContent.h"
#include "content/rolling/RollingContent.h"
#include "content/screens/ScreensContent.h"
#include "content/toppings/ToppingsContent.h"
#include "game/core/boot/GameInit.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/level/LevelAssets.h"

namespace {

// A new feature needs an entry in the table below, as nothing else here calls its two functions.
struct Feature {
    void (*registerContent)();
    void (*addToScene)(MainScene&);
};

/// Within one layer of the interface, a later feature's elements lie over an earlier one's.
constexpr Feature Features[] = {
    {RegisterCoreContent, AddCoreToScene},         {RegisterRollingContent, AddRollingToScene},
    {RegisterScreensContent, AddScreensToScene},   {RegisterCustomerContent, AddCustomerToScene},
    {RegisterToppingsContent, AddToppingsToScene}, {RegisterFishContent, AddFishToScene},
    {RegisterKitchenContent, AddKitchenToScene},   {RegisterProgressionContent, AddProgressionToScene},
    {RegisterIdleContent, AddIdleToScene},
};

void BuildMainScene(Node& root) {
    MainScene scene(root);
    for (const Feature& feature : Features) feature.addToScene(scene);
    // Must follow the last feature: it moves the runtime behind the nodes they have added.
    scene.Finish();
}

}  // namespace

void RegisterContent() {
    for (const Feature& feature : Features) feature.registerContent();
    ItemAssets::Load();
    // Needs the loaded items. It registers further templates and sets the pictures of those items
    // that have a model.
    for (Inventory::Item* item : ItemAssets::All()) DeriveItemArt(*item);
    LevelAssets::Load();
    Scenes::Register("Boot", BuildBootScene);
    // Registers the builder only; the features' scene parts are added when it is called.
    Scenes::Register(GameInit::MAIN_SCENE_NAME, BuildMainScene);
}
