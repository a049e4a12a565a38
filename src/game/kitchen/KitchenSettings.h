#pragma once

/// Adds the console's tuning pages for noodles, soup and the grater.
void RegisterKitchenSettings();
