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
constexpr std::string_view Pickups[] = {"Key", "Crystal"};
constexpr std::string_view SawProp = "Saw";
/// A saw cuts a roll that dives within its reach, and a roll that has wound a sheet to its end needs about this much
/// bare table to rise clear of one, and as much to come down again before the next sheet.
constexpr float SawClearance = 3;

/// One thing on the course: a sheet, or else a prop or a pick-up by its template.
struct Laid {
    float z = 0;
    IngredientTypes sheet = IngredientTypes::None;
    float length = 0;
    bool isBad = false;
    std::string path;
    float height = 0;
};

/// What a track file lays, read whole before anything is built.
class Course {
public:
    explicit Course(const DataReader& data) {
        Saws saws;
        for (const DataReader& step : data.Member("course").Elements()) Read(step, saws);
        const DataReader finish = data.Member("finish");
        finishZ = end + finish.As<float>();
        // The rig stands at the start until its first roll is down, and a finish there would end the phase first.
        if (finishZ <= 0) finish.Fail("the finish must lie beyond the start");
        for (const auto& [z, step] : saws) CheckRoomAround(z, step);
        data.RejectUnread();
    }

    void Lay(Node& track) const {
        for (const Laid& thing : laid) {
            if (thing.path.empty()) {
                Node& node = track.AddChild(std::string(EnumName(thing.sheet)), {0, 0, thing.z});
                Sheets::Build(node, thing.sheet, thing.length, thing.isBad);
            } else {
                Instantiate(Resources::Template(thing.path), track).SetLocalPosition({0, thing.height, thing.z});
            }
        }
        track.Add<LevelObject>().finish = track.AddChild("Finish", {0, 0, finishZ}).Add<FinishLine>();
        DressTrack(track, finishZ);
    }

private:
    /// Each saw's place, and where it is named.
    using Saws = std::vector<std::pair<float, DataReader>>;

    void Read(const DataReader& step, Saws& saws) {
        end += step.Member("gap").As<float>();
        if (step.Has("sheet")) ReadSheet(step);
        if (step.Has("prop")) ReadProp(step.Member("prop"), saws);
        if (step.Has("pickup")) {
            const DataReader pickup = step.Member("pickup");
            laid.push_back(
                {.z = end, .path = "Pickups/" + std::string(Pickups[pickup.Choice(Pickups)]), .height = PickupHeight});
        }
    }

    void ReadSheet(const DataReader& step) {
        Laid sheet{
            .z = end, .sheet = step.Member("sheet").As<IngredientTypes>(), .length = step.Member("length").As<float>()};
        step.Field("bad", sheet.isBad);
        if (sheet.length <= 0) step.Member("length").Fail("a sheet needs a length");
        if (std::ranges::count(Sheets::Kinds(), sheet.sheet) == 0)
            step.Member("sheet").Fail("this does not come as a sheet");
        laid.push_back(sheet);
        end += sheet.length;
    }

    void ReadProp(const DataReader& prop, Saws& saws) {
        const std::string path = "Rolling/Props/" + prop.Text();
        if (!Resources::Exists(path)) prop.Fail("there is no such thing");
        if (prop.Text() == SawProp) saws.emplace_back(end, prop);
        laid.push_back({.z = end, .path = path});
    }

    void CheckRoomAround(float sawZ, const DataReader& saw) const {
        for (const Laid& sheet : laid) {
            if (sheet.path.empty() && sheet.z - SawClearance < sawZ && sawZ < sheet.z + sheet.length + SawClearance) {
                saw.Fail(fmt::format("a saw needs {} units of bare table on each side, and a sheet lies nearer",
                                     SawClearance));
            }
        }
    }

    std::vector<Laid> laid;
    float end = 0, finishZ = 0;
};

}  // namespace

std::function<void(Node& root)> ReadTrack(const DataReader& data) {
    return [course = std::make_shared<const Course>(data)](Node& root) { course->Lay(root); };
}

void RegisterTracks() {
    for (const std::string& file : DataFiles::List("tracks", ".json")) {
        const std::string name = std::filesystem::path(file).stem();
        LogDataErrors([&] { Resources::RegisterTemplate("Tracks/" + name, ReadTrack(DataReader::File(file))); });
    }
}
