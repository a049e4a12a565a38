#pragma once

/// Registers every knife as "Knives/Scrape/<item>", "Knives/Fillet/<item>" and "Knives/Slice/<item>".
void RegisterFishKnives();
