#pragma once

#include "engine/render/Mesh.h"

/// One of the four strips of a sheet, from -x: one unit wide, one layer thick, and fine enough along z to be wound.
/// Its sides are closed, since they become the faces of the cut pieces. Sheets of one length share it.
MeshPtr StripMesh(int strip, float length);
/// Only what is seen of the same strip while it lies flat.
MeshPtr RestingStripMesh(int strip, float length);
