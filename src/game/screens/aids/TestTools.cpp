/*
 * Switches for whole kinds of objects, a generated mesh, a load check and a proportion readout,
 * for use while testing a scene. Each switch method hands its own flag to one shared template,
 * which applies it and then flips it, so the four kinds alternate independently.
 */
#include "game/screens/aids/TestTools.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/customers/Person.h"
#include "game/fish/nigiri/NigiriFinalPart.h"
#include "game/toppings/shakers/DecorationsBox.h"

namespace {

template <class Kind>
void Toggle(bool& active) {
    // Inactive objects are included because those switched off by one call have to be found again
    // by the next.
    for (Kind* found : Scenes::FindAll<Kind>(Inactive::Include)) found->Self().SetActive(active);
    active = !active;
}

void AddUprightQuad(MeshData& mesh, Vec3 from, Vec3 to, float height) {
    const auto first = uint32_t(mesh.positions.size());
    const Vec3 up = Vec3::Up * height;
    mesh.positions.insert(mesh.positions.end(), {from, from + up, to + up, to});
    mesh.colors.insert(mesh.colors.end(), {Color::Black, Color::White, Color::White, Color::Black});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

void test::DisabledPersons() {
    Toggle<Person>(isActive);
}

void test::OnDisableUI() {
    Toggle<Canvas>(isActiveC);
}

void test::DisabledBox() {
    Toggle<DecorationsBox>(isActiveB);
}

void test::DisabledNigiri() {
    Toggle<NigiriFinalPart>(isActiveN);
}

void TestBox::Populate() {
    MeshData mesh;
    // Starts at 1 and stops before resolution, so the outer edges get no quads: with x and
    // resolution both 10 the offsets run from 1 to 9, which gives 18 quads.
    for (int i = 1; i < resolution; ++i) {
        const float offset = x * float(i) / float(resolution);
        AddUprightQuad(mesh, {offset, 0, 0}, {offset, 0, x}, height);
        AddUprightQuad(mesh, {0, 0, offset}, {x, 0, offset}, height);
    }
    mesh.RecalculateNormals();
    Self().Require<MeshRenderer>().mesh = Mesh::Create(std::move(mesh));
}

void TestSoftLink::LoadTest() {
    const Node* loaded = link.Load();
    Log::Info("{}", loaded ? loaded->name : "null");
}

void AspectRatioCalkulator::Calkulate() {
    const Vec3 scale = Self().LocalScale();
    aspectRatio = scale.z != 0 ? fmt::format("{:.2f}:1", scale.x / scale.z) : "";
}
