/*
 * Gives out ids and resolves them through one table of slots. An id counts only while its
 * generation matches the slot's, so releasing a slot empties all old handles at once. `CloneScope`
 * reserves ids ahead of a copy, and the copy constructor of `Object` claims them.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <utility>

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};  // Slot 0 stays empty, for the default id.
    std::vector<uint32_t> freeSlots;
};

// Never destroyed, since static objects may outlive any other static.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

ObjectId Reserve() {
    Table& table = TheTable();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(uint32_t(table.slots.size()));
        table.slots.emplace_back();
    }
    const uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.slots[slot].generation};
}

void Release(ObjectId id) {
    Slot& slot = TheTable().slots[id.slot];
    // Makes a second release harmless, as when the destructor follows `Retire`.
    if (slot.generation != id.generation) return;
    slot = {nullptr, id.generation + 1};
    TheTable().freeSlots.push_back(id.slot);
}

}  // namespace

Object::Object() : id(Reserve()) {
    TheTable().slots[id.slot].object = this;
}

Object::Object(const Object& original) : id(CloneScope::Remap(original.id)) {
    // Outside a scope nothing is remapped, and a second copy of one original finds the reserved id
    // taken; both get a fresh id.
    if (id == original.id || Find(id)) id = Reserve();
    TheTable().slots[id.slot].object = this;
}

Object::~Object() {
    Retire();
}

Object* Object::Find(ObjectId id) {
    const Slot& slot = TheTable().slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Retire() {
    Release(id);
}

CloneScope::CloneScope(const std::vector<ObjectId>& originals) : outer(std::exchange(current, this)) {
    pairs.reserve(originals.size());
    for (const ObjectId original : originals) pairs.push_back({original, Reserve()});
    std::ranges::sort(pairs, {}, &Pair::original);
}

CloneScope::~CloneScope() {
    current = outer;
    for (const Pair& pair : pairs) {
        // Ids that no copy claimed go back to the table.
        if (!Object::Find(pair.copy)) Release(pair.copy);
    }
}

ObjectId CloneScope::CopyOf(ObjectId id) const {
    const auto found = std::ranges::lower_bound(pairs, id, {}, &Pair::original);
    return found != pairs.end() && found->original == id ? found->copy : id;
}
