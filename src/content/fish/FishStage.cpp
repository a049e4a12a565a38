/*
 * Gives the fish mini-games their cameras, course templates, keys, tool layer and counter
 * dressing. Courses are read and checked at registration, while the function that comes out of the
 * reading runs later, when a template is built. The shapes are plain functions, so that the
 * garnish row can pick them from a table.
 */
#include "content/fish/FishStage.h"

#include <filesystem>

#include "content/kit/Foods.h"
#include "content/kit/Tableware.h"
#include "engine/base/DataFiles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/data/DataReader.h"

using namespace Shapes;

namespace FishStage {
namespace {

constexpr float GarnishSpacing = 5.5f;

Shape Leaves() {
    return Foods::ShisoLeaf().Turn(0, -30, 0) + Foods::ShisoLeaf().Turn(0, 35, 0).Move(0, 0.06f, 0);
}

Shape Lemons() {
    return Leaves().Move(0, 0, -1.2f) + LemonWheel().Move(-0.3f, 0.15f, -0.6f) +
           LemonWheel().Turn(-14, 20, 0).Move(0.4f, 0.4f, 0.4f);
}

Shape WasabiOnLeaf() {
    return Foods::ShisoLeaf().Move(0, 0, -1.6f) + Foods::Wasabi().Move(0, 0.05f, -0.2f);
}

Shape GingerOnSaucer() {
    return Tableware::Bowl(1.5f, 0.6f, Palette::Indigo, Palette::Porcelain) + Foods::Ginger().Move(0, 0.15f, 0);
}

Shape Soy() {
    return Tableware::SoyDish();
}

}  // namespace

// The same angles turn the offset and the camera, so it looks back at the target. With yaw -90,
// Back becomes +x: at distance 29 and pitch 10 the eye is about 28.6 out along x and 5 above the
// target.
Camera& AddView(Node& parent, Vec3 target, float distance, float pitch, float yaw, float fieldOfView) {
    const Vec3 euler{pitch, yaw, 0};
    auto& camera =
        parent.AddChild("EyeAnchor", target + Quat::Euler(euler) * Vec3::Back * distance, euler).Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

void RegisterCourses(const std::string& folder, const std::string& pathPrefix, const CourseReader& read) {
    for (const std::string& file : DataFiles::List(folder, ".json")) {
        // Each file has its own guard, so an error in one does not end the loop for the rest.
        LogDataErrors([&] {
            const DataReader course = DataReader::File(file);
            auto build = read(course);
            // This has to follow the reading, which marks what was used, and precede the
            // registration, so that a rejected course gets no template.
            course.RejectUnread();
            Resources::RegisterTemplate(pathPrefix + std::filesystem::path(file).stem().string(), std::move(build));
        });
    }
}

void AddKey(Node& course, Vec3 position) {
    Instantiate(Resources::Template("Pickups/Key"), course).SetLocalPosition(position).SetLocalScale(0.7f);
}

int ToolLayer() {
    const int layer = Layers::Named("FishTools");
    Physics::SetLayersCollide(layer, layer, false);
    return layer;
}

Shape LemonWheel() {
    // A wedge spans about 41 of the 45 degrees that each of the eight has, which leaves pith
    // showing between them. Pith and wedges lie 0.01 apart in height so that their faces do not
    // flicker.
    const Shape segment = Flat(RoundedLoop({{0, 0.1}, {0.33, 0.88}, {-0.33, 0.88}}, 0.08f, 1)).Move(0, 0.27f, 0);
    const Shape rind = Cylinder(1.15f, 0.25f, 0.06f, 16).OnFloor().Paint(Palette::Yellow, Gloss::Plastic);
    const Shape pith = Flat(Circle(1.02f)).Move(0, 0.26f, 0).Paint(Palette::Cream);
    return rind + pith + segment.Paint(Color::Hex(0xFFE14D), Gloss::Liquid).Ring(8);
}

Shape FinishCloth(float width) {
    constexpr float Square = 0.7f;
    // A width of 6 gives 8 columns, so 4 squares in a row at steps of 1.4. The second row is
    // shifted by one square both ways, which makes the chequers.
    const int columns = int(width / Square);
    const Shape square =
        Flat(RoundedRect(Square, Square, 0.05f, 1)).Move(0, 0.07f, 0).Paint(Palette::Indigo, Gloss::Cloth);
    const Shape row = square.Row(columns / 2, {2 * Square, 0, 0});
    return Box({width + 0.3, 0.12, 2 * Square + 0.4}, 0.05f, 1).Paint(Palette::White, Gloss::Cloth) +
           row.Move(Square / 2, 0, Square / 2) + row.Move(-Square / 2, 0, -Square / 2);
}

void AddGarnishRow(Node& parent, float x, float fromZ, float toZ, int seed) {
    constexpr std::array Garnishes{Lemons, Soy, WasabiOnLeaf, GingerOnSaucer};
    Rng rng(seed);
    Node& row = parent.AddChild("Garnishes");
    for (float z = fromZ; z < toZ; z += GarnishSpacing) {
        // The child count grows with each garnish, so the kinds take turns, starting from the
        // seed. Seed 0 from -3 to 4 puts lemons at -3 and soy at 2.5.
        const auto garnish = Garnishes[(seed + row.ChildCount()) % Garnishes.size()];
        AddModel(row, "Garnish", garnish, {x + rng.Range(-0.6f, 0.6f), 0, z})
            .SetLocalEuler({0, rng.Range(0, 360), 0})
            .SetLocalScale(0.8f);
    }
}

}  // namespace FishStage
