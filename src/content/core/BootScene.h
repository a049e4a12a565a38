#pragma once

class Node;

/// The title and the loading bar.
void BuildBootScene(Node& root);
