/*
 * Builds resources on first use and keeps them in two maps, one filled by registering and one by
 * shared keys. Both go through `Use`, which resets the idle count and settles whether the value is
 * on loan. Values held by nothing but their map are released by `UnloadUnused` after enough idle
 * sweeps, or by `ReleaseBorrowed` at once if on loan.
 */
#include "engine/scene/Resources.h"

#include "engine/base/FreedMemory.h"

#include <stdexcept>
#include <typeindex>

#include <ranges>

namespace Resources {
namespace {

/// A sweep follows each level, so what every few levels need is never built twice.
constexpr int IdleSweepsBeforeRelease = 6;

// `value` is null before the first use and after a release, and the next use builds it again.
// Shared assets leave `type` and `make` empty: their key holds the type, and each caller brings
// the factory.
struct Entry {
    const std::type_info* type = nullptr;
    Untyped::Factory make;
    std::shared_ptr<void> value;
    int idleSweeps = 0;
    bool pinned = false;
    bool onLoan = false;
};

/// Set while a borrowed template is being built.
bool& isBorrowing = RunStatic<bool>(false);

auto& Registered() {
    static auto& entries = RunStatic<std::map<std::string, Entry>>();
    return entries;
}

auto& SharedAssets() {
    static auto& entries = RunStatic<std::map<std::pair<std::type_index, std::string>, Entry>>();
    return entries;
}

std::shared_ptr<void> Use(Entry& entry, const Untyped::Factory& make) {
    entry.idleSweeps = 0;
    // A loan starts only if borrowing builds the value, and any ordinary use ends it. Borrowing
    // something already kept leaves it kept.
    entry.onLoan = isBorrowing && (entry.onLoan || !entry.value);
    if (!entry.value) entry.value = make();
    return entry.value;
}

bool IsReleasable(const Entry& entry) {
    // A count of 1 is the map's own hold; an entry without a value counts 0 and is passed over.
    return !entry.pinned && entry.value.use_count() == 1;
}

void Age(Entry& entry) {
    // Only sweeps that find the value unheld are counted, and the sixth since its last use
    // releases it.
    if (IsReleasable(entry) && ++entry.idleSweeps >= IdleSweepsBeforeRelease) entry.value.reset();
}

/// Answers whether it released anything.
bool EndLoans(auto& entries) {
    bool released = false;
    for (Entry& entry : entries | std::views::values) {
        if (!entry.onLoan || !IsReleasable(entry)) continue;
        entry.value.reset();
        released = true;
    }
    return released;
}

}  // namespace

void Untyped::Register(const std::string& path, const std::type_info& type, Factory make) {
    if (!Registered().try_emplace(path, Entry{&type, std::move(make)}).second) {
        throw std::logic_error("Two resources are registered as " + path);
    }
}

std::shared_ptr<void> Untyped::Load(const std::string& path, const std::type_info& type) {
    const auto found = Registered().find(path);
    if (found == Registered().end() || *found->second.type != type) return nullptr;
    return Use(found->second, found->second.make);
}

std::shared_ptr<void> Untyped::Shared(const std::string& key, const std::type_info& type, const Factory& make) {
    return Use(SharedAssets()[{type, key}], make);
}

void RegisterTemplate(const std::string& path, std::function<void(Node&)> build) {
    // "Customers/Mika" gives "Mika". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // the name.
    Register<Node>(path, [name = path.substr(path.rfind('/') + 1), build = std::move(build)] {
        std::shared_ptr<Node> root = Node::CreateTemplate(name);
        build(*root);
        return root;
    });
}

bool Exists(const std::string& path) {
    return Registered().contains(path);
}

Node& Template(const std::string& path) {
    Node* root = Load<Node>(path).get();
    if (!root) throw std::runtime_error("There is no template \"" + path + "\"");
    return *root;
}

// The path is taken by value, since the coroutine reads it after the caller has moved on.
Task LoadAsync(std::string path) {
    co_await NextFrame();
    Template(path);
}

std::shared_ptr<const Node> Borrow(const std::string& path) {
    struct Borrowing {
        // Stays set while the template is built, so the assets it asks for are on loan too. The
        // old value returns even after a throw.
        const bool before = std::exchange(isBorrowing, true);
        ~Borrowing() { isBorrowing = before; }
    } borrowing;
    Template(path);
    return Load<Node>(path);
}

void ReleaseBorrowed() {
    // A template holds materials, which hold textures.
    while (EndLoans(Registered()) || EndLoans(SharedAssets())) {
    }
}

void Pin(const std::string& path) {
    // Indexing an unknown path would add an empty entry.
    if (Exists(path)) Registered()[path].pinned = true;
}

std::vector<std::string> Paths(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Registered()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

void UnloadUnused() {
    // Templates go first, so assets they let go of can start ageing in the same sweep.
    for (auto& [path, entry] : Registered()) Age(entry);
    for (auto& [key, entry] : SharedAssets()) Age(entry);
    FreedMemory::GiveBack();
}

}  // namespace Resources
