#pragma once

class LeagueCompletePresent;
class MainScene;

void RegisterLeagueTemplates();
/// The league's window with its tutorial, and the popup that leads to `present`.
void AddLeagueScreen(MainScene& scene, LeagueCompletePresent& present);
