#pragma once

class MainScene;

/// Adds the league's model, with its bands, rewards, flags and nicknames.
void AddLeagues(MainScene& scene);
