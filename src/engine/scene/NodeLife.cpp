/*
 * Carries node trees through their life: copying, hanging under a hidden root, and ending. `Doom`
 * only queues, and `Sweep` later passes what is due to `End`, which says farewell to the
 * components, unlinks the node, retires its ids and parks the memory in `ended`. `Sweep` frees
 * that list last, so handles to an ended object already read empty while plain pointers to it
 * still work.
 */
#include "engine/scene/NodeLife.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace {

struct DoomedNode {
    // A handle, because the node may be ended another way before its time comes.
    Ref<Node> node;
    double time = 0;
};

struct State {
    std::unique_ptr<Node> sceneRoot, keptRoot;
    std::vector<DoomedNode> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// What has ended stays in memory for the rest of the step, since its own code may still be running.
    std::vector<std::unique_ptr<Object>> ended;
};

State& TheState() {
    static State& state = RunStatic<State>();
    return state;
}

// Gathers the whole tree, since a handle may point to a node that is copied later than its holder.
void CollectIds(const Node& node, std::vector<ObjectId>& ids) {
    ids.push_back(node.Id());
    for (const auto& component : node.Components()) ids.push_back(component->Id());
    for (const Node* child : node.Children()) CollectIds(*child, ids);
}

bool IsDue(const DoomedNode& doomed) {
    return doomed.time <= Time::Now() + Time::Tolerance;
}

}  // namespace

Node& NodeLife::Root(std::unique_ptr<Node>& root) {
    if (!root) {
        root = Node::CreateTemplate("");
        root->isSceneRoot = true;
        root->RefreshActivity();
    }
    return *root;
}

Node& NodeLife::SceneRoot() {
    return Root(TheState().sceneRoot);
}

Node& NodeLife::KeptRoot() {
    return Root(TheState().keptRoot);
}

// Null just ends the running scene. Only the children of `scene` move over; the node itself is
// dropped on return, so a component on it would be lost.
void NodeLife::ReplaceScene(std::unique_ptr<Node> scene) {
    EndChildren(SceneRoot());
    if (!scene) return;
    if (!scene->components.empty()) throw std::logic_error("A scene's components belong on its children");

    std::vector<Ref<Component>> affected;
    // Walks a copy of the list, because `Link` takes each child out of the original.
    for (Node* child : std::vector(scene->children)) {
        child->Link(&SceneRoot());
        child->SpreadActivity(affected);
    }
    // Callbacks wait until every child is linked, so the first one finds a whole scene. One may
    // destroy a later component, hence the check.
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

std::unique_ptr<Node> NodeLife::Copy(const Node& original) {
    std::vector<ObjectId> ids;
    CollectIds(original, ids);
    const CloneScope scope(ids);
    return CopyTree(original);
}

std::unique_ptr<Node> NodeLife::CopyTree(const Node& original) {
    std::unique_ptr<Node> copy(new Node(original));
    for (const auto& component : original.components) {
        const Component& source = *component;
        std::unique_ptr<Component> twin = source.copier(source);
        if (!twin) throw std::logic_error(TypeName(typeid(source)) + " on " + original.Path() + " cannot be copied");
        copy->Attach(std::move(twin), source.copier);
    }
    // The new parent takes ownership from the released pointer.
    for (const Node* child : original.children) CopyTree(*child).release()->Link(copy.get());
    return copy;
}

// `place` runs after linking, so it can set world poses, and before the activity refresh, so
// callbacks see the final pose.
Node& NodeLife::Adopt(std::unique_ptr<Node> tree, Node& parent, const std::function<void(Node&)>& place) {
    Node& node = *tree.release();
    node.Link(&parent);
    node.AnnounceParent(Keep::Local);
    if (place) place(node);
    node.RefreshActivity();
    return node;
}

void NodeLife::Doom(Node& node, float delay) {
    // A delayed node is not marked until `End` reaches it. With delay 2 at time 10 it falls due at
    // 12.
    if (delay <= 0) node.doomed = true;
    TheState().doomedNodes.push_back({node, Time::Now() + delay});
}

void NodeLife::Doom(Component& component) {
    TheState().doomedComponents.emplace_back(component);
}

void NodeLife::End(Node& node) {
    if (!node.parent) return;  // A root, or ended already.
    // A farewell may end this very node. The handle then reads empty, and the node is not put into
    // `ended` twice.
    const Ref<Node> handle = node;
    node.doomed = true;
    node.SetActive(false);
    for (Component* component : node.GetAllInChildren<Component>(Inactive::Include)) {
        // An earlier farewell may have taken it to safety.
        if (component->node->IsWithin(node)) SayFarewell(*component);
    }
    if (!handle) return;
    node.Link(nullptr);
    RetireTree(node);
    TheState().ended.emplace_back(&node);
}

// Retires the id after the farewell, so handles to the component still work in `OnDestroy`. Its
// place is looked up afterwards too, as callbacks may change the list.
void NodeLife::End(Component& component) {
    SayFarewell(component);
    component.Retire();
    auto& siblings = component.node->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    TheState().ended.push_back(std::move(*place));
    siblings.erase(place);
}

void NodeLife::SayFarewell(Component& component) {
    // Set before any callback runs, so a nested call returns here and nobody hears `OnDestroy`
    // twice.
    if (std::exchange(component.destroyed, true)) return;
    component.Refresh();
    component.StopTasks();
    if (component.created) component.Call("OnDestroy", &Component::OnDestroy);
}

void NodeLife::RetireTree(Node& node) {
    // Some may have joined the tree during the farewells.
    for (size_t i = 0; i < node.components.size(); ++i) SayFarewell(*node.components[i]);
    // Children finish before this node's ids are retired, so late farewells below can still reach
    // their ancestors through handles.
    for (size_t i = 0; i < node.children.size(); ++i) RetireTree(*node.children[i]);
    for (const auto& component : node.components) component->Retire();
    node.Retire();
}

void NodeLife::EndChildren(Node& root) {
    // Everything stops before anything goes, so that `OnDisable` still finds the rest of the scene.
    std::vector<Ref<Component>> affected;
    for (Node* child : root.children) {
        child->doomed = true;
        // Set directly and not through `SetActive`, which leaves the refreshing to the loop below.
        child->activeSelf = false;
        child->SpreadActivity(affected);
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
    while (!root.children.empty()) End(*root.children.front());
}

void NodeLife::Sweep() {
    State& state = TheState();
    // A farewell may doom more.
    while (!state.doomedComponents.empty() || std::ranges::any_of(state.doomedNodes, IsDue)) {
        // The queue is emptied before the walk, so whatever a farewell dooms goes to a fresh list
        // for the next round.
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (component) End(*component);
        }
        for (const DoomedNode& doomed : std::exchange(state.doomedNodes, {})) {
            if (!doomed.node) continue;
            if (IsDue(doomed)) {
                End(*doomed.node);
            } else {
                // Back in the queue for a later step. The outer loop ignores these, so it still
                // ends.
                state.doomedNodes.push_back(doomed);
            }
        }
    }
    std::exchange(state.ended, {}).clear();
}

void NodeLife::EndAll() {
    EndChildren(SceneRoot());
    EndChildren(KeptRoot());
    // Farewells of kept nodes may have added to the scene again.
    EndChildren(SceneRoot());
    Sweep();
}

void Destroy(AnyNode node, float delay) {
    if (node.Get()) NodeLife::Doom(*node.Get(), delay);
}

void DestroyNow(AnyNode node) {
    if (node.Get()) NodeLife::End(*node.Get());
}

void DestroyChildren(AnyNode node) {
    if (!node.Get()) return;
    for (Node* child : node.Get()->Children()) Destroy(child);
}
