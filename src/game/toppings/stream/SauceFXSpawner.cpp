/*
 * Moves one splash effect to the latest landing point and restarts it when it has stopped. The
 * effect is made on the first show, under that call's parent, and reused afterwards.
 */
#include "game/toppings/stream/SauceFXSpawner.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/toppings/sauce/SauceJarDecorator.h"
#include "game/toppings/stream/SauceFlow.h"

void SauceFXSpawner::OnCreate() {
    sauceJarDecorator = Self().GetInParents<SauceJarDecorator>();
    sauceFlow = Self().Get<SauceFlow>();
}

void SauceFXSpawner::ShowFX(Vec3 position, Node& parent) {
    if (sauceFlow && !sauceFlow->isActive) return;
    if (sauceJarDecorator && sauceJarDecorator->currentAmount <= 0) {
        // With the jar empty each call stops here, and the exchange hides the splash only the
        // first time.
        if (std::exchange(active, false)) Hide(true);
        return;
    }
    if (!fx) fx = Instantiate(fxPrefab, parent);
    fx->Self().SetPosition(position);
    ParticleSystemUtility::SetEmission(*fx, true, true);
    if (!fx->IsPlaying()) fx->Play();
}

void SauceFXSpawner::Hide(bool immediately) {
    if (!fx) return;
    fx->Stop();
    if (immediately) ParticleSystemUtility::SetEmission(*fx, false, true);
}
