#pragma once

#include "engine/Core.h"

/// The name of the node made for a manager that the scene lacks, such as "[Idle.IdleModel]".
std::string SingletonNodeName(const std::type_info& manager);

/// Base of the scene's managers. The first one of its class that is created or asked for sets itself up, once.
template <class T>
class Singleton : public Component {
public:
    /// Finds the manager in the running scene, or makes one. Not for use while a scene or template is being built.
    static T& Instance() {
        if (!Current()) {
            T* found = Scenes::Find<T>(Inactive::Include);
            T& manager = found ? *found : Node::Create(SingletonNodeName(typeid(T))).Add<T>();
            static_cast<Singleton&>(manager).Adopt();
        }
        return *Current();
    }
    /// The manager that is set up, or null: for `OnDisable` and other places that must not make one.
    static T* Existing() { return Current().Get(); }

protected:
    virtual void Setup() = 0;
    /// An override must call this one.
    void OnCreate() override { Adopt(); }

private:
    static Ref<T>& Current() {
        static Ref<T>& instance = RunStatic<Ref<T>>();
        return instance;
    }
    void Adopt() {
        if (Current()) return;
        Current() = static_cast<T*>(this);
        Setup();
    }
};
