/*
 * Keeps one list of handles for each pass and calls the components on it in the order of listing.
 * `Enlist` fills the lists, and every `RunPass` first empties the start list, so `OnStart` comes
 * before a component's first update. Two bit masks in the component steer this: `listedPasses`
 * prevents double entries, and `idlePasses` marks passes it no longer needs.
 */
#include "engine/scene/ComponentLoop.h"

#include <bit>

namespace {

constexpr int PassCount = 4;

// `pass` must be a single bit, whose position is the index: `LatePass`, 4, gives list 2.
std::vector<Ref<Component>>& ListOf(uint8_t pass) {
    static auto& lists = RunStatic<std::array<std::vector<Ref<Component>>, PassCount>>();
    return lists[std::countr_zero(pass)];
}

}  // namespace

void ComponentLoop::Enlist(Component& component) {
    for (uint8_t pass = 1; pass < 1 << PassCount; pass <<= 1) {
        // With 2 idle and 1 listed the mask is 3, so only passes 4 and 8 are added.
        if ((component.idlePasses | component.listedPasses) & pass) continue;
        component.listedPasses |= pass;
        ListOf(pass).emplace_back(component);
    }
}

void ComponentLoop::Start() {
    std::vector<Ref<Component>>& due = ListOf(Component::StartPass);
    // The size is read anew each turn, because `OnStart` may enable components that append to this
    // list.
    for (size_t i = 0; i < due.size(); ++i) {
        Component* component = due[i].Get();
        if (!component) continue;
        // Cleared even if the component has stopped, so that enabling it again can enlist it for
        // its start.
        component->listedPasses &= ~Component::StartPass;
        if (!component->running) continue;
        component->started = true;
        component->idlePasses |= Component::StartPass;
        component->Call("OnStart", &Component::OnStart);
    }
    due.clear();
}

void ComponentLoop::PhysicsStep() {
    RunPass(Component::PhysicsPass, "OnPhysicsStep", &Component::OnPhysicsStep);
}

void ComponentLoop::Update() {
    RunPass(Component::UpdatePass, "OnUpdate", &Component::OnUpdate);
}

void ComponentLoop::LateUpdate() {
    RunPass(Component::LatePass, "OnLateUpdate", &Component::OnLateUpdate);
}

void ComponentLoop::RunPass(uint8_t pass, const char* what, void (Component::*callback)()) {
    Start();
    std::vector<Ref<Component>>& list = ListOf(pass);
    // Those enlisted meanwhile wait for the next step.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running && component->started) component->Call(what, callback);
    }
    // Entries go only after the walk, which keeps its indices valid. A component without an
    // override is called once, marks the pass idle in the base body and drops out here; one that
    // merely stopped can be enlisted again.
    std::erase_if(list, [pass](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && component->running && !(component->idlePasses & pass)) return false;
        if (component) component->listedPasses &= ~pass;
        return true;
    });
}
