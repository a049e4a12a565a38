#pragma once

#include "engine/Core.h"
#include "game/core/SoftLink.h"

// Components to drop into a scene while hunting for a slow frame or a fault.

/// Switches every object of one kind off, and at the next call on again.
class test : public Component {
public:
    void DisabledPersons();
    void OnDisableUI();
    void DisabledBox();
    void DisabledNigiri();

    /// What the next call makes of the customers, the canvases, the decoration boxes and the finished nigiri.
    bool isActive = false, isActiveC = false, isActiveB = false, isActiveN = false;
};

/// A lattice of upright quads, dark at the foot and white at the top, for the node's mesh renderer.
class TestBox : public Component {
public:
    void Populate();

    float x = 10;
    float height = 1;
    int resolution = 10;
};

class TestSoftLink : public Component {
public:
    void LoadTest();
    void UnloadTest() { link.Unload(); }

    SoftLink link;
};

/// Works out the proportions of a surface that lies in its node's xz plane.
class AspectRatioCalkulator : public Component {
public:
    void Calkulate();

    /// Such as "6.40:1"; empty for a surface without height.
    std::string aspectRatio;
};

class TestGamePhase : public Component {};
class TestLoad : public Component {};

struct Example {
    std::vector<Ref<Node>> objects;
    std::string name;
};
