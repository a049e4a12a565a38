#pragma once

class Node;

/// The sea creatures that cling to slabs, as obstacles.
enum class Stowaway { Starfish, Crab, Urchin };

/// How far a stowaway's middle is below the guide line that passes over it.
constexpr float StowawayDepth = 0.9f;

/// Makes `node`, which lies on a slab's +x face, an obstacle.
void AddStowaway(Node& node, Stowaway kind);

/// Registers the puff in which they flee.
void RegisterStowawayEffect();
