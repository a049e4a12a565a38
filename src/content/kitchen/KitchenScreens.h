#pragma once

class MainScene;

namespace Kitchen {

/// The noodle screen with its Next button, and the four hints.
void AddScreens(MainScene& scene);

}  // namespace Kitchen
