#pragma once

class Node;
class TeaBank;

/// Makes a node the tips jar of an order table. The node stands on the counter, and the camera looks along -x.
TeaBank& AddTipsJar(Node& jar);

/// Registers "Tips/Jar", the jar of the tips screen.
void RegisterTipsJar();
