#pragma once

class MainScene;

/// The decorating-rate bar and the boost label of a reward plate.
void RegisterToppingWidgets();
/// The pour screen, the bar's widget and the plate screen.
void AddToppingScreens(MainScene& scene);
