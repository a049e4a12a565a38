#pragma once

#include <string>
#include <string_view>

class Node;
class Settings;
class UiButton;

/// The gear in the top left corner of `parent`, with the sound and haptics buttons that drop from it. Its own node is
/// anchored at x = 0, and is out of sight at x = -200.
Settings& AddSettingsColumn(Node& parent);
/// One more button at the foot of the column; give its node an `IButtonSettingElement`.
UiButton& AddSettingsButton(Settings& settings, std::string name, std::string_view icon);
