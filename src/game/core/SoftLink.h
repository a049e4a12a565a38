#pragma once

#include "engine/Core.h"

class DataReader;

/// A link to a template by its resource path. It keeps what it has loaded in memory until the links are released
/// after a level. `T` is `Node` or a component on the template's root; the answer is null when there is no such thing.
class SoftLink {
public:
    SoftLink() : SoftLink(std::string()) {}
    SoftLink(std::string path);
    SoftLink(const char* path) : SoftLink(std::string(path)) {}

    const std::string& Path() const { return path; }
    bool IsEmpty() const { return path.empty(); }

    template <class T = Node>
    T* Load() const {
        return As<T>(LoadRoot());
    }
    /// Like `Load`, but throws in place of answering null: `Instantiate(link.Require<Knife>(), parent)`.
    template <class T = Node>
    T& Require() const {
        LoadRoot();
        return *Prefab<T>(path);
    }
    /// What is loaded already.
    template <class T = Node>
    T* GetData() const {
        return As<T>(state->root.get());
    }
    /// Calls back in the next step, or at once when loaded. Ignored while an earlier request is under way.
    template <class T = Node>
    void LoadAsync(Owner owner, std::type_identity_t<std::function<void(T*)>> loadDelegate) const {
        Request([owner, loadDelegate](Node* root) {
            if (loadDelegate && owner.Alive()) loadDelegate(As<T>(root));
        });
    }
    /// Ends one step after the link holds its template.
    Task WaitLoad() const;

    void Unload() const;
    static void UnloadAll();

private:
    /// Shared by the copies of a link.
    struct State {
        std::shared_ptr<Node> root;
        bool isRequested = false;
    };

    template <class T>
    static T* As(Node* root) {
        if constexpr (std::is_same_v<T, Node>) {
            return root;
        } else {
            return root ? root->Get<T>() : nullptr;
        }
    }
    static std::vector<std::shared_ptr<State>>& AllLinks();
    static Task WaitFor(std::shared_ptr<State> state);
    Node* LoadRoot() const;
    void Request(std::function<void(Node*)> onLoaded) const;

    std::string path;
    std::shared_ptr<State> state;
};

/// A resource path, which must be registered; "" is no link.
void ReadValue(const DataReader& data, SoftLink& link);

template <class T>
void ReadValue(const DataReader& data, Prefab<T>& prefab) {
    SoftLink link;
    ReadValue(data, link);
    prefab = link.Path();
}
