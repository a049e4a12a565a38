#pragma once

class DataReader;
class Node;

/// Makes the node the track that the data describes. Throws a `DataError` when that is faulty.
void BuildTrack(Node& root, const DataReader& data);
/// Registers every file of `data/tracks` as the template "Tracks/<name>"; docs/rolling.md describes the files.
void RegisterTracks();
