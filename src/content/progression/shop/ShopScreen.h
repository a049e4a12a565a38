#pragma once

class MainScene;

/// The rows, cells and shelves of the shop's lists.
void RegisterShopTemplates();
void AddShopScreen(MainScene& scene);
