#pragma once

class Node;

/// Adds the audio manager, with every effect and the music, and the haptics service, each on a child of `parent`.
void AddAudioAndHaptics(Node& parent);
