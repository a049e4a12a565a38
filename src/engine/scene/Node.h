#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

/// Whether a search also looks below switched-off nodes. The node that is asked is always searched.
enum class Inactive { Skip, Include };
/// Which pose a node keeps when it changes its parent.
enum class Keep { World, Local };

/// One thing in the tree: a name, a transform, children and components. A node is either live, in the running scene,
/// or part of a template, whose components never run. Angles are Euler degrees, applied about z, then x, then y.
class Node final : public Object {
public:
    /// A new node at the top of the running scene.
    static Node& Create(std::string name);
    /// The root of a new tree that never runs, owned by the caller.
    static std::unique_ptr<Node> CreateTemplate(std::string name);
    ~Node() override;

    std::string name;
    /// 0 to 31; cameras and physics filter by it. New children take their parent's.
    int layer = 0;

    // The tree

    /// A new last child at a local position; live if this node is.
    Node& AddChild(std::string childName, Vec3 position = {}, Vec3 euler = {});
    /// Null at the top of the scene.
    Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// Null moves the node to the top of the scene. It becomes the last child.
    void SetParent(AnyNode newParent, Keep keep = Keep::World);
    /// Changes as the tree does: to move or add children in a loop, copy it first.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const { return *children.at(index); }
    /// The descendant at a path of names such as "Arm/Hand", or null; "" is the node itself.
    Node* Find(std::string_view path);
    /// The first descendant of that name at any depth, or null.
    Node* FindDeep(std::string_view descendantName);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }
    /// The names from the top down, for messages.
    std::string Path() const;
    /// Sets the layer of this node and all below it.
    void SetLayerDeep(int newLayer);

    // Life

    bool IsLive() const { return live; }
    /// The node's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Live, and switched on together with all its ancestors.
    bool IsActive() const { return active; }
    /// Runs the components' callbacks before it returns. Switching off stops the tasks that they host.
    void SetActive(bool on);
    /// Moves the node to the top and lets it survive scene loads.
    void KeepAcrossLoads();
    /// True from `Destroy`, of this node or an ancestor, until it is gone.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    // Components

    /// Adds a component. On an active node its `OnCreate` and `OnEnable` run at once.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// Adds a component and lets `setUp` fill its fields before any callback runs.
    template <class T>
    T& Add(auto&& setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), &Component::CopyAs<T>));
        static_cast<Component&>(component).OnAdded();
        setUp(component);
        component.Refresh();
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of a class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this node or below it, in hierarchy order.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->IsSearched(inactive)) found = children[i]->GetInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        Collect(all, inactive);
        return all;
    }

    // The transform, relative to the parent

    Vec3 LocalPosition() const { return localPosition.ToVec3(); }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    Affine LocalMatrix() const { return Affine::Compose(localPosition, localRotation, localScale); }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEuler(Vec3 euler) { return SetLocalRotation(Quat::Euler(euler)); }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3::All(scale)); }

    // The transform, in the world

    Vec3 Position() const { return WorldMatrix().origin.ToVec3(); }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    /// Exact unless a turned child stands under an unevenly scaled parent.
    Vec3 WorldScale() const;
    const Affine& WorldMatrix() const { return World().matrix; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Node& SetPosition(Vec3 position) { return SetPrecisePosition(DVec3::From(position)); }
    Node& SetPrecisePosition(DVec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEuler(Vec3 euler) { return SetRotation(Quat::Euler(euler)); }
    /// Moves along the world's axes.
    Node& Translate(Vec3 offset) { return SetPrecisePosition(WorldMatrix().origin + DVec3::From(offset)); }
    /// Turns about the node's own axes.
    Node& Rotate(Vec3 euler) { return SetLocalRotation(localRotation * Quat::Euler(euler)); }
    Node& RotateAround(Vec3 point, Vec3 axis, float degrees);
    Node& LookAt(Vec3 point, Vec3 up = Vec3::Up) { return SetRotation(Quat::LookRotation(point - Position(), up)); }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Point(local); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldMatrix().InversePoint(point); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Rotation().Inverse() * direction; }

    /// Grows whenever the local pose is changed; for caches.
    uint32_t LocalVersion() const { return localVersion; }
    /// Grows whenever the world pose may have changed, also through an ancestor; for caches.
    uint32_t WorldVersion() const { return World().version; }

    /// How many nodes exist, in templates too.
    static int Count();

private:
    friend class Component;
    friend struct NodeLife;

    struct WorldPose {
        Affine matrix;
        Quat rotation;
        uint32_t version = 0;
    };

    explicit Node(std::string name);
    Node(const Node& original);

    Component& Attach(std::unique_ptr<Component> component, Component::Copier copier);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
    template <class T>
    void Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Node* child : children) {
            if (child->IsSearched(inactive)) child->Collect(all, inactive);
        }
    }

    void Link(Node* newParent);
    void AnnounceParent(Keep kept);
    void KeepWorldPoseUnder(const Node& newParent);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    const WorldPose& World() const {
        if (worldStale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    Node& LocalPoseChanged();
    void MarkWorldStale();

    Node* parent = nullptr;
    std::vector<Node*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;

    DVec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    uint32_t localVersion = 0;
    mutable WorldPose world;
    mutable bool worldStale = true;

    bool activeSelf = true;
    bool active = false;
    bool live = false;
    bool doomed = false;
    bool isSceneRoot = false;
};

/// Destroys a node and all below it at the end of the step, or of the one `delay` game seconds from now.
/// Given a component, it destroys the component's node. Null and repeated calls are harmless.
void Destroy(AnyNode node, float delay = 0);
/// Destroys a node before it returns.
void DestroyNow(AnyNode node);
void DestroyChildren(AnyNode node);
