/*
 * Calls the progression features in two separate steps: one registers templates and needs no
 * scene, the other adds each feature's parts to the given scene. The lists don't pair up, as the
 * wallet and the roadmap appear only in the second.
 */
#include "content/progression/ProgressionContent.h"

#include "content/core/MainScene.h"
#include "content/progression/Wallet.h"
#include "content/progression/keys/KeysContent.h"
#include "content/progression/keys/LootScreen.h"
#include "content/progression/league/LeagueScreen.h"
#include "content/progression/league/Leagues.h"
#include "content/progression/presents/PresentScreens.h"
#include "content/progression/presents/PresentStages.h"
#include "content/progression/shop/ShopScreen.h"
#include "content/progression/stars/StarsContent.h"
#include "content/progression/unlocks/ProgressScreen.h"
#include "content/progression/unlocks/Roadmap.h"

void RegisterProgressionContent() {
    RegisterPickUps();
    RegisterKeyRow();
    RegisterLootTemplates();
    RegisterPresentTemplates();
    RegisterStarTemplates();
    RegisterShopTemplates();
    RegisterLeagueTemplates();
}

void AddProgressionToScene(MainScene& scene) {
    AddKeyCollector(scene);
    AddLeagues(scene);
    AddShopScreen(scene);
    AddStars(scene);
    AddLootScreen(scene);
    AddProgressScreen(scene);
    AddRoadmap(scene);
    // The present screen is an argument, so it is added before the league screen that receives it.
    AddLeagueScreen(scene, AddLeaguePresentScreen(scene));
    AddPresentScreens(scene);
    AddPresentStages(scene);
    AddWallet(scene);
}
