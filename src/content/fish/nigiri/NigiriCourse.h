#pragma once

class DataReader;
class Node;

/// The layer of the rice beds.
int RiceBedLayer();

/// Makes `root` the course that a file of `data/fish/nigiri` describes.
void BuildNigiriCourse(Node& root, const DataReader& course);
