#pragma once

class MainScene;

void RegisterGiftBox();
/// Adds the chest and the two stages on which presents are shown.
void AddPresentStages(MainScene& scene);
