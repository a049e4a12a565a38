#pragma once

#include "engine/scene/Ref.h"

class Component;
class Node;

/// A parameter that takes a node however the caller holds it: itself or one of its components, by reference,
/// pointer or handle. It may be null. Never store one.
class AnyNode {
public:
    AnyNode() = default;
    AnyNode(std::nullptr_t) {}
    AnyNode(Node* node) : node(node) {}
    AnyNode(Node& node) : node(&node) {}
    AnyNode(const Component* component);
    AnyNode(const Component& component) : AnyNode(&component) {}
    template <class T>
    AnyNode(const Ref<T>& ref) : AnyNode(ref.Get()) {}

    Node* Get() const { return node; }

private:
    Node* node = nullptr;
};
