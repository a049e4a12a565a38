#pragma once

class MainScene;

/// The gift box, and the presents of the knives.
void RegisterPresentTemplates();
/// Adds the chest and the two stages on which presents are shown.
void AddPresentStages(MainScene& scene);
