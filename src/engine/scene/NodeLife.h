#pragma once

#include "engine/scene/Node.h"

/// How trees come to life and end. For the engine; the game uses `Instantiate`, `Destroy` and `Scenes`.
struct NodeLife {
    /// The hidden parent of the running scene's top nodes.
    static Node& SceneRoot();
    /// The hidden parent of the nodes that survive scene loads.
    static Node& KeptRoot();
    /// Destroys the running scene, and brings the children of `scene` to life in its place.
    static void ReplaceScene(std::unique_ptr<Node> scene);

    /// A copy of a tree that does not run yet. Throws when a component cannot be copied.
    static std::unique_ptr<Node> Copy(const Node& original);
    /// Hands a tree to a parent, lets `place` position it, and then runs its callbacks.
    static Node& Adopt(std::unique_ptr<Node> tree, Node& parent, const std::function<void(Node&)>& place);

    static void Doom(Node& node, float delay);
    static void Doom(Component& component);
    static void End(Node& node);
    /// Ends everything that is due, and frees the memory of what has ended. The last thing in a step.
    static void Sweep();
    /// Ends every live node, as when the game quits.
    static void EndAll();

private:
    static Node& Root(std::unique_ptr<Node>& root);
    static std::unique_ptr<Node> CopyTree(const Node& original);
    static void End(Component& component);
    static void SayFarewell(Component& component);
    static void RetireTree(Node& node);
    static void EndChildren(Node& root);
};
