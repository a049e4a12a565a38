#include "content/rolling/rig/Fillings.h"

#include "content/kit/Models.h"
#include "game/rolling/roll/Ingradient.h"
#include "game/rolling/roll/Roll.h"

using namespace Shapes;

namespace {

constexpr float Radius = 0.46f;
/// The first turn of a sheet leaves a growing gap, which the sticks are thick enough to fill.
constexpr float Reach = Radius + RollUp::LayerThickness;

/// A stick along z whose end is the slice of a circle between two angles. It stands a little out of a cut face.
Shape Stick(float from, float to) {
    Outline end{Vec2::Polar((from + to) / 2, 0.02f)};
    for (const Vec3& point : Arc(Reach, from + 2, to - 2, 4)) end.push_back(point.XY());
    return Extrude(RoundedLoop(end, 0.12f, 2), 1.12f, 0.05f, 1);
}

Shape SalmonStick(float from, float to) {
    return Stick(from, to)
        .Paint(Palette::Salmon, Gloss::Fish)
        .Stripes({1, 0.5, 0.9}, 0.24f, 0.045f, Palette::SalmonFat);
}

Shape TunaStick(float from, float to) {
    return Stick(from, to).Paint(Palette::Tuna, Gloss::Fish).Stripes({1, 0.4, 0.7}, 0.3f, 0.04f, Color::Hex(0xF2747C));
}

/// One whose outside has a skin of another colour.
Shape SkinnedStick(float from, float to, Color flesh, Color skin) {
    const Vec3 outwards{Vec2::Polar((from + to) / 2, 1), 0};
    return Stick(from, to).Paint(flesh, 0.6f).PaintIn(Beyond(outwards * 0.36f, outwards), skin);
}

Shape AvocadoStick(float from, float to) {
    return SkinnedStick(from, to, Color::Hex(0xCFE56E), Color::Hex(0x7DBE3C));
}

Shape CucumberStick(float from, float to) {
    return SkinnedStick(from, to, Color::Hex(0xC6EC9A), Palette::Cucumber);
}

Shape EggStick(float from, float to) {
    return Stick(from, to).Paint(Palette::Egg, 0.4f);
}

Shape SalmonCore() {
    return SalmonStick(0, 170) + AvocadoStick(170, 275) + EggStick(275, 360);
}

Shape TunaCore() {
    return TunaStick(0, 175) + CucumberStick(175, 275) + EggStick(275, 360);
}

Shape GardenCore() {
    return Stick(0, 110).Paint(Palette::Orange, 0.5f) + CucumberStick(110, 210) +
           Stick(210, 280).Paint(Color::Hex(0xC2478F), 0.6f) + AvocadoStick(280, 360);
}

Shape CrabCore() {
    return SkinnedStick(0, 150, Color::Hex(0xFFE9E0), Palette::LanternRed) + AvocadoStick(150, 265) +
           EggStick(265, 360);
}

/// A little light of its own keeps the end that faces away from the lamp appetising.
MaterialPtr BrightMaterial() {
    return Resources::Shared("Filling", [] {
        MaterialPtr material = Materials::Painted()->Clone();
        material->SetGlow(0.18f);
        return material;
    });
}

void Register(const std::string& name, Shape (*core)(), Color color) {
    Resources::RegisterTemplate("Rolling/Fillings/" + name, [core, color](Node& root) {
        auto& filling = root.Add<Ingradient>();
        filling.radius = Radius;
        filling.color = color;
        const auto piece = [core] {
            const Shape rice = Cylinder(Radius, 0.98f, 0, 10).Turn(90, 0, 0).Paint(Palette::Rice, Gloss::Rice);
            return (core() + rice).Turn(0, 90, 0);
        };
        for (int i = 0; i < Roll::PieceCount; ++i) AddModel(root, "Core", piece, {i - 1.5, 0, 0}, BrightMaterial());
    });
}

}  // namespace

void RegisterFillings() {
    Register("Salmon", SalmonCore, Palette::Salmon);
    Register("Tuna", TunaCore, Palette::Tuna);
    Register("Garden", GardenCore, Palette::Avocado);
    Register("Crab", CrabCore, Palette::Ginger);
}
