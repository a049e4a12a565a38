#pragma once

class DataReader;
class Node;

/// Where the knife starts along z. The fish is cleaned in the stretch before it.
constexpr float SashimiStartZ = -16;

/// Makes `root` the course that a file of `data/fish/sashimi` describes.
void BuildSashimiCourse(Node& root, const DataReader& course);
