/*
 * Keeps the tree of nodes and the activity that follows from it. A parent owns its children
 * through plain pointers, and `Link` keeps both ends of that bond in step. After a change of
 * parent or switch, `RefreshActivity` first updates the flags of the subtree and then lets the
 * affected components run their callbacks. Templates use the same code, but their root has no live
 * parent, so nothing below it becomes active.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/scene/NodeLife.h"

namespace {
int nodeCount = 0;
}

Node::Node(std::string name) : name(std::move(name)) {
    ++nodeCount;
}

// Takes over the node's own values only. Parent, children, components and the live state start out
// empty, so the copy is inactive until it is linked and refreshed.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      layer(original.layer),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      activeSelf(original.activeSelf) {
    ++nodeCount;
}

// Does not take the node off its parent's list; whoever deletes a child on its own must unlink it
// first.
Node::~Node() {
    for (const Node* child : children) delete child;
    --nodeCount;
}

int Node::Count() {
    return nodeCount;
}

Node& Node::Create(std::string name) {
    return NodeLife::SceneRoot().AddChild(std::move(name));
}

std::unique_ptr<Node> Node::CreateTemplate(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

Node& Node::AddChild(std::string childName, Vec3 position, Vec3 euler) {
    Node& child = *new Node(std::move(childName));
    child.layer = layer;
    child.localPosition = DVec3::From(position);
    child.localRotation = Quat::Euler(euler);
    child.Link(this);
    child.RefreshActivity();
    return child;
}

void Node::SetParent(AnyNode newParent, Keep keep) {
    Node& target = newParent.Get() ? *newParent.Get() : NodeLife::SceneRoot();
    // Returns before `Link`, so naming the current parent does not make the node the last child.
    if (&target == parent) return;
    // Both checks come before any change, so a throw leaves the tree as it was. A root without a
    // parent cannot be moved at all.
    if (!parent || target.live != live) throw std::logic_error(Path() + " cannot move between a template and a scene");
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Must precede `Link`, while the node still hangs under its old parent.
    if (keep == Keep::World) KeepWorldPoseUnder(target);
    Link(&target);
    AnnounceParent(keep);
    RefreshActivity();
}

void Node::AnnounceParent(Keep kept) {
    // Goes by index because a callback may add components and so reallocate the vector.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(kept == Keep::World);
}

void Node::Link(Node* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    LocalPoseChanged();
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    // "Arm/Hand" has its slash at 3: "Arm" is sought here and "Hand" below it. Of several children
    // with the same name only the first is followed.
    const size_t slash = path.find('/');
    const auto found = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (found == children.end()) return nullptr;
    return slash == path.npos ? *found : (*found)->Find(path.substr(slash + 1));
}

// Goes depth first, so a match deep under the first child wins over the second child itself.
Node* Node::FindDeep(std::string_view descendantName) {
    for (Node* child : children) {
        if (Node* found = child->name == descendantName ? child : child->FindDeep(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return parent ? int(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    std::vector<Node*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C, and 9 is
    // clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

std::string Node::Path() const {
    // `Parent()` hides the scene root, so its name does not appear in the path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetLayerDeep(int newLayer) {
    layer = newLayer;
    for (Node* child : children) child->SetLayerDeep(newLayer);
}

void Node::SetActive(bool on) {
    activeSelf = on;
    RefreshActivity();
}

void Node::KeepAcrossLoads() {
    SetParent(NodeLife::KeptRoot());
}

void Node::RefreshActivity() {
    // The whole subtree has its new state before the first callback looks at it.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Handles, not pointers: a callback may destroy a component further down the list, which is
    // then skipped.
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool nowLive = parent ? parent->live : isSceneRoot;
    const bool nowActive = activeSelf && (parent ? parent->active : isSceneRoot);
    // The children's state derives from these two flags, so if neither changed the subtree below
    // is still right.
    if (nowLive == live && nowActive == active) return;

    if (nowActive != active) {
        for (const auto& component : components) affected.emplace_back(component.get());
    }
    live = nowLive;
    active = nowActive;
    for (Node* child : children) child->SpreadActivity(affected);
}

Component& Node::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
    component->node = this;
    component->copier = copier;
    // The reference stays valid when the vector grows, since only the owning pointers move.
    return *components.emplace_back(std::move(component));
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}
