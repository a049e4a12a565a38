/*
 * Declares the function that adds the progress screen and its widget.
 */
#pragma once

class MainScene;

void AddProgressScreen(MainScene& scene);
