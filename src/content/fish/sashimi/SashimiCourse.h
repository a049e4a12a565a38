#pragma once

#include <functional>

class DataReader;
class Node;

/// Where the knife starts along z. The fish is cleaned in the stretch before it.
constexpr float SashimiStartZ = -16;

/// Reads a file of `data/fish/sashimi`, and answers what makes a node that course.
std::function<void(Node& root)> ReadSashimiCourse(const DataReader& course);
