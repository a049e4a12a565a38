#include "content/fish/nigiri/NigiriCourse.h"

#include "content/fish/FishStage.h"
#include "content/fish/nigiri/RiceMachine.h"
#include "content/kit/Effects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/core/data/DataReader.h"
#include "game/fish/nigiri/NigiriLevel.h"
#include "game/fish/nigiri/NigiriPlate.h"
#include "game/rolling/track/FinishLine.h"

using namespace Shapes;

namespace {

constexpr float RunUp = 7, BedWidth = 3, MatWidth = 4.6f;
/// How far the mat and the track reach past both ends of the course.
constexpr float Overhang = 9;
/// The bed's top takes the material of the rice; its frame keeps this one.
constexpr int FrameSlot = 1;

struct BedEntry {
    float length = 0;
    /// To the next bed, or to the finish line.
    float gap = 0;

    void Read(const DataReader& data) {
        data.Require("length", length);
        data.Require("gap", gap);
    }
};

/// A lacquered tray with a dotted line down its middle.
Shape Bed(float length) {
    const Shape frame = Slab(RoundedRect(BedWidth, length, 0.6f), RiceBedTop - 0.02f, 0.14f)
                            .OnFloor()
                            .Paint(Palette::LanternRed, Gloss::Ceramic);
    const Shape top =
        Flat(RoundedRect(BedWidth - 0.55f, length - 0.55f, 0.4f)).Move(0, RiceBedTop, 0).Glossy(Gloss::Plastic);
    const Shape dot = Flat(Circle(0.17f, 8)).Move(0, RiceBedTop + 0.02f, 0).Paint(Palette::Gold);
    return top + (frame + dot.Row(int(length / 0.8f), {0, 0, 0.72})).Slot(FrameSlot);
}

/// The bamboo mat under the beds, and the machine's rails.
Shape Runway(float length) {
    const float half = length / 2;
    const auto strip = [half](float width) {
        return Flat({{-width / 2, -half}, {width / 2, -half}, {width / 2, half}, {-width / 2, half}});
    };
    const Shape mat =
        strip(MatWidth).Paint(Color::Hex(0xA9CF6B)).Stripes(Vec3::Forward, 0.55f, 0.1f, Color::Hex(0x7DAE4E));
    const Shape cords = strip(0.1f).Move(MatWidth / 2 - 0.4f, 0.02f, 0).Paint(Palette::Cream).Mirrored();
    const Shape rails = strip(0.7f).Row(2, {3.8, 0, 0}).Move(RiceMachineX, 0, 0).Paint(Palette::DarkWood);
    return (mat + cords + rails).Move(0, 0.03f, 0);
}

void AddBed(Node& root, float length, float middleZ) {
    // A tube is judged on the bed whose node is nearest once the machine has rolled on, so that lies towards the far
    // end.
    const Vec3 middle = Vec3::Back * (length / 4);
    Node& node = root.AddChild("Bed", Vec3::Forward * middleZ - middle);
    node.layer = RiceBedLayer();
    SetModel(node.AddChild("Tray", middle), [length] {
        return Bed(length);
    }).SetMaterials({Materials::Painted(), Materials::Painted()});
    node.Add<Collider>().SetBox({BedWidth, RiceBedTop * 2, length}, middle);
    node.Add<NigiriPlate>().perfectFX = Effects::StarBurst(node.AddChild("Perfect", {0, 2, 0.6}), 3.5f).OnDemand();
}

void BuildCourse(Node& root, const std::vector<BedEntry>& beds) {
    root.Add<NigiriLevel>();
    float z = RunUp, lastMiddle = 0;
    for (const BedEntry& bed : beds) {
        lastMiddle = z + bed.length / 2;
        AddBed(root, bed.length, lastMiddle);
        z += bed.length + bed.gap;
    }
    // Only rice can take it.
    FishStage::AddKey(root, {0, RiceBedTop + 1.2f, lastMiddle});

    AddModel(root, "Finish", [] { return FishStage::FinishCloth(MatWidth); }, {0, 0, z}).Add<FinishLine>();
    const float length = z + 2 * Overhang;
    SetModel(root.AddChild("Runway", {0, 0, z / 2}), [length] { return Runway(length); }).castShadows = false;
    FishStage::AddGarnishRow(root, 5.4f, -4, z + 4, root.ChildCount());
}

}  // namespace

int RiceBedLayer() {
    return Layers::Named("RiceBed");
}

std::function<void(Node& root)> ReadNigiriCourse(const DataReader& course) {
    return [beds = course.Member("beds").As<std::vector<BedEntry>>()](Node& root) { BuildCourse(root, beds); };
}
