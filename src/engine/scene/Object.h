#pragma once

#include <cstdint>
#include <vector>

/// Names one `Object` for ever: an id is never given out twice. The default names nothing.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    constexpr auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point to, and that can own tweens and subscriptions. For the main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with an id of its own.
    Object(const Object& original);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// Null once the object is destroyed.
    static Object* Find(ObjectId id);

protected:
    /// Makes every handle read as empty, although the memory may stay until the end of the step.
    void Retire();

private:
    ObjectId id;
};

/// While one exists, a tree is being copied, and handles into the original are copied as handles into the copy.
class CloneScope {
public:
    /// Reserves an id for the copy of each original.
    explicit CloneScope(const std::vector<ObjectId>& originals);
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();

    static bool Active() { return current != nullptr; }
    /// The id of the copy of `id`; `id` itself when that is not being copied.
    static ObjectId Remap(ObjectId id) { return current ? current->CopyOf(id) : id; }

private:
    struct Pair {
        ObjectId original, copy;
    };
    ObjectId CopyOf(ObjectId id) const;

    static inline CloneScope* current = nullptr;
    CloneScope* outer;
    std::vector<Pair> pairs;  ///< Sorted by original.
};
