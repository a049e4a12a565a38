#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/Ref.h"

using Action = std::function<void()>;

/// A notification whose subscribers are called in the order they subscribed. A subscription ends with its owner, and
/// may be ended or added while the event is raised: an ended one is not called, a new one waits for the next time.
/// A copy of an event has no subscribers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Answers a number for `UnsubscribeOne`.
    int Subscribe(Owner owner, Handler handler) {
        Drop([](const Subscription& each) { return !each.owner.Alive(); });
        subscriptions.push_back(std::make_shared<Subscription>(owner, std::move(handler), ++lastNumber));
        return lastNumber;
    }
    /// Ends all of an owner's subscriptions.
    void Unsubscribe(Owner owner) {
        Drop([&](const Subscription& each) { return each.owner == owner; });
    }
    void UnsubscribeOne(int number) {
        Drop([&](const Subscription& each) { return each.number == number; });
    }
    void Clear() {
        Drop([](const Subscription&) { return true; });
    }

    bool HasSubscribers() const {
        for (const auto& each : subscriptions) {
            if (each->owner.Alive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto listening = subscriptions;
        for (const auto& each : listening) {
            if (!each->ended && each->owner.Alive()) Guarded("An event handler", [&] { each->handler(args...); });
        }
    }

private:
    struct Subscription {
        Owner owner;
        Handler handler;
        int number;
        bool ended = false;
    };

    void Drop(auto&& matches) {
        std::erase_if(subscriptions, [&](const auto& each) { return each->ended = matches(*each); });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
    int lastNumber = 0;
};
