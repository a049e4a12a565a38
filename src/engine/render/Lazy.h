#pragma once

#include "engine/render/AssetWorkers.h"

#include <functional>
#include <utility>

/// A value that is made once: by an asset worker, or by whoever needs it first.
template <class T>
class Lazy final : public AssetJob {
public:
    static std::shared_ptr<Lazy> Of(T value) {
        auto lazy = std::make_shared<Lazy>();
        lazy->value = std::move(value);
        lazy->Complete();
        return lazy;
    }

    static std::shared_ptr<Lazy> MadeBy(std::function<T()> maker) {
        auto lazy = OnDemand(std::move(maker));
        AssetWorkers::Add(lazy);
        return lazy;
    }

    /// Made by whoever needs it first, unless it is handed to the workers.
    static std::shared_ptr<Lazy> OnDemand(std::function<T()> maker) {
        auto lazy = std::make_shared<Lazy>();
        lazy->maker = std::move(maker);
        return lazy;
    }

    /// Waits for the value. When its maker throws, an error is logged and the value is empty.
    T& Get() {
        Complete();
        return value;
    }

private:
    void Run() override {
        if (maker) value = std::exchange(maker, nullptr)();
    }

    std::function<T()> maker;
    T value;
};
