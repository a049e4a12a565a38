#pragma once

#include <concepts>
#include <memory>
#include <string_view>

class Animator;

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  ///< 1 at the clip's end, and counting on past it.
    float length = 0;          ///< Of the clip, in seconds.
    int layer = 0;
};

/// Code attached to a state. Each animator has its own copy, so it may keep fields. It may set parameters and ask for
/// any state, its own included.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// As the fade into the state begins.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Each step while it is its layer's current state.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    /// As the fade out of the state begins.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

/// Holds a behaviour of any class by value.
class AnyStateBehaviour {
public:
    template <std::derived_from<StateBehaviour> T>
    AnyStateBehaviour(T value) : behaviour(std::make_unique<T>(std::move(value))), copy(&Copy<T>) {}
    AnyStateBehaviour(const AnyStateBehaviour& other) : behaviour(other.copy(*other.behaviour)), copy(other.copy) {}
    AnyStateBehaviour(AnyStateBehaviour&&) = default;
    AnyStateBehaviour& operator=(const AnyStateBehaviour& other) { return *this = AnyStateBehaviour(other); }
    AnyStateBehaviour& operator=(AnyStateBehaviour&&) = default;

    StateBehaviour& operator*() const { return *behaviour; }

private:
    template <class T>
    static std::unique_ptr<StateBehaviour> Copy(const StateBehaviour& source) {
        return std::make_unique<T>(static_cast<const T&>(source));
    }

    std::unique_ptr<StateBehaviour> behaviour;
    std::unique_ptr<StateBehaviour> (*copy)(const StateBehaviour&);
};
