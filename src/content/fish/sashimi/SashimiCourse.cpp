/*
 * Reads a sashimi course from data and lays it out along -z, the way the knife travels. Each slab
 * entry becomes a Slice with its guide curve, a leaf beneath it and its obstacles; the key, the
 * finish line and the board follow from where the last slab ends. A slab's own z runs the other
 * way, from its far end back towards the knife, so heights and obstacle places are flipped on the
 * way in.
 */
#include "content/fish/sashimi/SashimiCourse.h"

#include "content/fish/FishStage.h"
#include "content/fish/sashimi/Slabs.h"
#include "content/fish/sashimi/Stowaways.h"
#include "game/core/data/DataReader.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/Slice.h"
#include "game/rolling/track/FinishLine.h"

using namespace Shapes;

namespace {

constexpr float RunUp = 4.5f, Gap = 3.6f;
/// Long enough for the last strip to hang straight.
constexpr float RunOut = 7;
constexpr float BoardWidth = 5.6f, BoardTop = 0.25f;

struct ObstacleEntry {
    Stowaway kind = Stowaway::Starfish;
    /// From 0, where the knife enters, to 1.
    float at = 0;

    void Read(const DataReader& data) {
        data.Require("kind", kind);
        data.Require("at", at);
    }
};

struct SlabEntry {
    FishKind fish = FishKind::Salmon;
    float height = 0, length = 0;
    /// The guide line's heights, evenly spread, in the order in which the knife meets them.
    std::vector<float> line;
    std::vector<ObstacleEntry> obstacles;

    void Read(const DataReader& data) {
        data.Require("fish", fish);
        data.Require("height", height);
        data.Require("length", length);
        data.Require("line", line);
        data.Field("obstacles", obstacles);
        // The count is checked first, because an empty list has no maximum. GuideCurve needs two
        // heights as it divides by their number less one, and the limit keeps its values from
        // rising above 1.
        if (line.size() < 2 || std::ranges::max(line) > height)
            data.Fail("its line needs two heights or more, all inside it");
    }

    /// Over the slab's own z, which runs against the knife.
    Curve GuideCurve() const {
        std::vector<Vec2> keys;
        for (size_t i = 0; i < line.size(); ++i)
            keys.push_back({double(i) / double(line.size() - 1), line[line.size() - 1 - i] / height});
        return Curve::Smooth(keys);
    }
};

Shape Board(float length) {
    const Shape rim =
        Slab(RoundedRect(BoardWidth, length, 1), BoardTop, 0.1f).OnFloor().Paint(Palette::Indigo, Gloss::Ceramic);
    // The inlay is 2 shorter than the board, so it stops where the corners, of radius 1, begin to
    // round.
    const Shape inlay = Box({0.1, 0.04, length - 2}, 0.01f, 1)
                            .Move(BoardWidth / 2 - 0.45f, BoardTop, 0)
                            .Paint(Palette::Gold, Gloss::Metal);
    return rim + inlay.Mirrored();
}

/// The bamboo leaf under a slab.
Shape LeafBed(float length) {
    const Shape leaf = Flat(Leaf(length + 3, 3.6f)).Move(0, BoardTop + 0.03f, -1.6f).Paint(Palette::Cucumber, 0.4f);
    return leaf.Stripes(Vec3::Right, 0.5f, 0.06f, Palette::Avocado);
}

/// `endZ` is its far end, where the knife leaves it.
void AddSlabEntry(Node& root, const SlabEntry& entry, float endZ) {
    Slice& slab = AddSlab(root.AddChild("Slab", {0, 0, endZ}), entry.fish);
    slab.height = entry.height;
    // The length is rounded to whole segments, so the slab can differ a little from its entry.
    // That is why the obstacles below go by slab.Lenght().
    slab.countSegments = Math::RoundToInt(entry.length / slab.spaceSegments);
    slab.curve = entry.GuideCurve();
    SetModel(root.AddChild("Leaf", {0, 0, endZ}), [length = entry.length] { return LeafBed(length); }).castShadows =
        false;

    for (const ObstacleEntry& obstacle : entry.obstacles) {
        // An obstacle at 0.25 lies at 0.75 of the length from the far end. The curve is read at
        // the same place, which puts the obstacle StowawayDepth below the guide line; height and
        // curve must be set before this.
        const float along = 1 - obstacle.at;
        const Vec3 place{slab.width / 2, slab.curve.Evaluate(along) * slab.height - StowawayDepth,
                         endZ + along * slab.Lenght()};
        AddStowaway(root.AddChild("Obstacle", place), obstacle.kind);
    }
}

void BuildCourse(Node& root, const std::vector<SlabEntry>& slabs, float keyHeight) {
    root.SetLocalPosition({0, 0, SashimiStartZ}).Add<FishSliceLevel>();
    // Starts one gap too near, as the loop takes a gap off before each slab. A first slab 5 long
    // ends at -0.9 - 8.6 = -9.5, so it begins at -4.5, just RunUp away. A second, 4 long, then
    // spans -13.1 to -17.1.
    float z = Gap - RunUp;
    for (const SlabEntry& entry : slabs) {
        z -= Gap + entry.length;
        AddSlabEntry(root, entry, z);
    }
    // The key hangs past the last slab, 4.9 into the run-out of 7.
    FishStage::AddKey(root, {0, keyHeight, z - RunOut * 0.7f});

    const float finishZ = z - RunOut;
    AddModel(root, "Finish", [] { return FishStage::FinishCloth(BoardWidth); }, {0, BoardTop, finishZ})
        .Add<FinishLine>();
    // Centred on finishZ / 2, this length reaches 2 beyond both the start and the finish: with the
    // finish at -16 it is 20 long, from 2 to -18.
    const float length = 4 - finishZ;
    SetModel(root.AddChild("Board", {0, 0, finishZ / 2}), [length] { return Board(length); }).castShadows = false;
    FishStage::AddGarnishRow(root, 6.3f, finishZ - 4, 4, root.ChildCount());
}

}  // namespace

// The data is read here, once, and kept in the returned function. Mistakes in it therefore show up
// before a course is built, and the function no longer needs the reader.
std::function<void(Node& root)> ReadSashimiCourse(const DataReader& course) {
    return [slabs = course.Member("slabs").As<std::vector<SlabEntry>>(),
            keyHeight = course.Member("keyHeight").As<float>()](Node& root) { BuildCourse(root, slabs, keyHeight); };
}
