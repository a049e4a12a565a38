#include "content/toppings/ToppingsContent.h"

#include "content/core/MainScene.h"

void RegisterToppingsContent() {}

void AddToppingsToScene(MainScene&) {}
