#pragma once

#include <string>

class LeagueCompletePresent;
class MainScene;
class PresentScreen;
struct Tone;

/// Builds what every present screen has: backdrop, rays, title, the two labels and the button "Take".
void BuildPresentScreen(PresentScreen& screen, const std::string& titleKey, Tone tone);
/// The screens for an order's present, for a purchase and for a level's reward item.
void AddPresentScreens(MainScene& scene);
LeagueCompletePresent& AddLeaguePresentScreen(MainScene& scene);
