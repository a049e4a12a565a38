#pragma once

#include <functional>

class DataReader;
class Node;

/// The layer of the rice beds.
int RiceBedLayer();

/// Reads a file of `data/fish/nigiri`, and answers what makes a node that course.
std::function<void(Node& root)> ReadNigiriCourse(const DataReader& course);
