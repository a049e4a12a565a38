#pragma once

#include "engine/Core.h"

class RectTransform;

/// The looks of the three leagues: bronze, silver and gold.
namespace Cups {

constexpr int Count = 3;

void RegisterTemplates();
/// The string key of a league's name.
std::string NameKey(int league);
/// Fills `parent` with the picture of a league's cup. Answers a glint, hidden at first, to be swept across it.
RectTransform& AddPicture(Node& parent, int league);

}  // namespace Cups
