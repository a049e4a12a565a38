/*
 * Spawns a dish above each place at intervals and leaves the fall to the dish.
 */
#include "game/toppings/dishes/SouceSurving.h"

#include "game/toppings/dishes/Souce.h"

Task SouceSurving::Surv(std::vector<Ref<Node>> soucePositions, Ref<Node> par) {
    for (size_t i = 0; i < soucePositions.size() && !_souces.empty(); ++i) {
        const Vec3 place = soucePositions[i]->Position();
        // Prefabs repeat when there are more places: 2 prefabs over 5 places go 0, 1, 0, 1, 0.
        Instantiate(_souces[i % _souces.size()], place + Vec3::Up * _instantiateYOffset, soucePositions[i]->Rotation())
            .LaunchTo(place, par);
        co_await Wait(_delayBetweenSpawnes);
    }
    co_await Wait(_exitDelay);
}
