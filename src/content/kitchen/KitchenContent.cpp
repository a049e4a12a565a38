#include "content/kitchen/KitchenContent.h"

#include "content/core/MainScene.h"

void RegisterKitchenContent() {}

void AddKitchenToScene(MainScene&) {}
