/*
 * Declares the function that adds the roadmaps of both screens.
 */
#pragma once

class MainScene;

void AddRoadmap(MainScene& scene);
