#include "content/rolling/tracks/Tracks.h"

#include <filesystem>

#include "content/rolling/sheets/Sheets.h"
#include "content/rolling/tracks/TrackDressing.h"
#include "engine/base/DataFiles.h"
#include "game/core/data/DataReader.h"
#include "game/rolling/track/FinishLine.h"
#include "game/rolling/track/LevelObject.h"

namespace {

/// A pick-up floats where only a hovering roll reaches it.
constexpr float PickupHeight = 3;

/// Lays a course from its start, one step after the other.
class Course {
public:
    explicit Course(Node& track) : track(track) {}

    void Lay(const DataReader& step) {
        end += step.Member("gap").As<float>();
        if (step.Has("sheet")) LaySheet(step);
        if (step.Has("prop")) Place("Rolling/Props/", step.Member("prop"), 0);
        if (step.Has("pickup")) Place("Pickups/", step.Member("pickup"), PickupHeight);
    }
    float End() const { return end; }

private:
    void LaySheet(const DataReader& step) {
        const auto type = step.Member("sheet").As<IngredientTypes>();
        const auto length = step.Member("length").As<float>();
        bool isBad = false;
        step.Field("bad", isBad);
        if (length <= 0) step.Member("length").Fail("a sheet needs a length");
        if (std::ranges::count(Sheets::Kinds(), type) == 0) step.Member("sheet").Fail("this does not come as a sheet");
        Sheets::Build(track.AddChild(std::string(EnumName(type)), {0, 0, end}), type, length, isBad);
        end += length;
    }

    void Place(const std::string& folder, const DataReader& name, float height) {
        if (!Resources::Exists(folder + name.Text())) name.Fail("there is no such thing");
        Instantiate(Resources::Template(folder + name.Text()), track).SetLocalPosition({0, height, end});
    }

    Node& track;
    float end = 0;
};

}  // namespace

void BuildTrack(Node& root, const DataReader& data) {
    Course course(root);
    for (const DataReader& step : data.Member("course").Elements()) course.Lay(step);
    const float finishZ = course.End() + data.Member("finish").As<float>();
    root.Add<LevelObject>().finish = root.AddChild("Finish", {0, 0, finishZ}).Add<FinishLine>();
    DressTrack(root, finishZ);
    data.RejectUnread();
}

void RegisterTracks() {
    for (const std::string& file : DataFiles::List("tracks", ".json")) {
        const std::string name = std::filesystem::path(file).stem();
        Resources::RegisterTemplate("Tracks/" + name, [file](Node& root) { BuildTrack(root, DataReader::File(file)); });
    }
}
