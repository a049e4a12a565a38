/*
 * Forwards to the parts of the fish feature: knives, cleaning, sashimi and nigiri register through
 * one call, and the screens join the scene through another.
 */
#include "content/fish/FishContent.h"

#include "content/fish/FishKnives.h"
#include "content/fish/FishScreens.h"
#include "content/fish/cleaning/CleaningContent.h"
#include "content/fish/nigiri/NigiriContent.h"
#include "content/fish/sashimi/SashimiContent.h"

void RegisterFishContent() {
    RegisterFishKnives();
    RegisterCleaningContent();
    RegisterSashimiContent();
    RegisterNigiriContent();
}

void AddFishToScene(MainScene& scene) {
    AddFishScreens(scene);
}
