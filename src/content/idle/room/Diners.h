#pragma once

#include <string_view>

class Animator;
class Node;

/// Makes the node a member of the cast in little detail, for a crowd seen from far off.
Animator& AddDistantPerson(Node& node, std::string_view name);

/// Registers "Diners/<Name>" for every regular and guest.
void RegisterDiners();
