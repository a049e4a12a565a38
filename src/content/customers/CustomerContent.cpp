#include "content/customers/CustomerContent.h"

#include "content/core/MainScene.h"
#include "game/core/order/GameCycle.h"
#include "game/customers/PersonsQueue.h"

void RegisterCustomerContent() {}

void AddCustomerToScene(MainScene& scene) {
    scene.Cycle().personsQueue = scene.AddManager<PersonsQueue>("PersonsQueue");
}
