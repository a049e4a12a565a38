#include "content/toppings/ToppingsContent.h"

#include "content/toppings/Serving.h"
#include "content/toppings/ToppingScreens.h"

void RegisterToppingsContent() {
    RegisterSauceDishes();
    RegisterToppingWidgets();
}

void AddToppingsToScene(MainScene& scene) {
    AddToppingScreens(scene);
}
