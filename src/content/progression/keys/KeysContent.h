#pragma once

class MainScene;

/// 'Pickups/Key' and 'Pickups/Crystal', each centred on its trigger.
void RegisterPickUps();
/// The row of keys, 330 x 110, and 'Keys/Icon', one key of it.
void RegisterKeyRow();
void AddKeyCollector(MainScene& scene);
