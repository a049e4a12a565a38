#pragma once

#include <functional>

class DataReader;
class Node;

/// Reads a track whole, and answers what makes a node that track. Throws a `DataError` when the data is faulty, or lays
/// a course that a roll cannot get through.
std::function<void(Node& root)> ReadTrack(const DataReader& data);
/// Registers every file of `data/tracks` as the template "Tracks/<name>"; docs/rolling.md describes the files. A faulty
/// one is logged and left out, and so then is every level that rolls on it.
void RegisterTracks();
