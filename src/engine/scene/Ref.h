#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` is an `Object`, or an interface that objects implement; it may be only forward-declared where it is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(IdOf(target)) {}
    Ref(T& target) : id(IdOf(&target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id(other.Id()) {}
    Ref(const Ref& other) : id(CloneScope::Remap(other.id)) {}
    Ref(Ref&&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) = default;

    /// The target, or null.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Object::Find(id));
        } else {
            return dynamic_cast<T*>(Object::Find(id));
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Find(id) != nullptr; }
    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Object::Find(a.id) == Object::Find(b.id); }

    ObjectId Id() const { return id; }

private:
    static ObjectId IdOf(T* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->Id() : ObjectId{};
    }

    ObjectId id;
};

/// Whose life a subscription, tween or callback is tied to: `this`, an object or a handle. `Owner::None()` never ends.
class Owner {
public:
    Owner(const Object& object) : id(object.Id()) {}
    Owner(const Object* object) : id(object ? object->Id() : ObjectId{}) {}
    template <class T>
    Owner(const Ref<T>& ref) : id(ref.Id()) {}
    static Owner None() { return Owner(Immortal); }

    bool Alive() const { return id == Immortal || Object::Find(id); }
    bool operator==(const Owner&) const = default;

private:
    static constexpr ObjectId Immortal{0, ~0u};
    explicit Owner(ObjectId id) : id(id) {}

    ObjectId id;
};

/// A field that starts afresh in a copy of its component, such as a handle to something outside the tree.
template <class T>
struct Transient : T {
    using T::operator=;
    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
};
