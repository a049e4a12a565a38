#pragma once

/// Registers each knife's plain model, "Knives/<item>", and its animated one for the roll, "Knives/Roll/<item>".
void RegisterCutKnives();
