#pragma once

#include "content/kit/ui/Place.h"

class MainScene;
class StarsVipPanel;

void RegisterStarTemplates();
/// The plate with the restaurant's stars, best in the proportions 520 x 200. It shows stars once it is launched.
StarsVipPanel& AddVipPanel(AnyNode parent, const Ui::Place& place);
/// The star collector, and its bar in the restaurant.
void AddStars(MainScene& scene);
