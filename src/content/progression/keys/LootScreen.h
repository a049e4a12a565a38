/*
 * Declares template registration and screen building as two separate steps.
 */
#pragma once

class MainScene;

void RegisterLootTemplates();
void AddLootScreen(MainScene& scene);
