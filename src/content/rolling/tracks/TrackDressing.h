#pragma once

class Node;

/// Lays the bamboo mat of a track, its finish line, and the cook's things along its sides.
void DressTrack(Node& track, float finishZ);
