/*
 * Keeps the registry of gallery groups and runs them, turning what they add into picture files.
 * `Fill` opens a sheet for a group and calls its function, whose pictures gather on the current
 * page. A page is written when it is full, when another sheet begins or when the group ends.
 * Strips go to files of their own and leave the page alone. Groups may replace the running game by
 * `NewGame`, and `Make` puts the driver's own game back at the end, even after an exception.
 */
#include "drive/gallery/Gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "drive/DriveError.h"
#include "drive/GameProbe.h"
#include "engine/platform/Clock.h"

namespace {

constexpr int StripColumns = 8, StripFrameWidth = 240;
const Color Backdrop = Color::Hex(0xA9E2D8);

auto& Groups() {
    // Lives inside the function because groups register while globals are being constructed, in an
    // order that is not fixed between source files. The first to register thus creates the map.
    static std::multimap<std::string, std::function<void(Gallery&)>> groups;
    return groups;
}

std::set<std::string> GroupNames() {
    std::set<std::string> names;
    for (const auto& group : Groups()) names.insert(group.first);
    return names;
}

Image ScaledToWidth(const Image& image, int width) {
    // Keeps the proportions, with the height rounded down: 1080 by 1920 at a width of 280 becomes
    // 280 by 497.
    return image.Resized(width, image.height * width / image.width);
}

std::string AsFileName(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char each) { return !std::isalnum(each) && each != '_'; }, '-');
    return name;
}

}  // namespace

GalleryGroup::GalleryGroup(const std::string& name, std::function<void(Gallery&)> fill) {
    Groups().emplace(name, std::move(fill));
}

void Gallery::Make(const std::string& groupName) {
    const std::set<std::string> names = GroupNames();
    // An unknown name is refused before the display is started or the game touched.
    if (!groupName.empty() && !names.contains(groupName)) {
        throw DriveError("unknown group \"{}\": there are {}", groupName, fmt::join(names, ", "));
    }
    driver.StartDisplay();
    driver.WaitUntil(GameProbe::HasBooted);
    try {
        for (const std::string& name : groupName.empty() ? names : std::set{groupName}) Fill(name);
    } catch (...) {
        ReturnToOwnGame();
        throw;
    }
    ReturnToOwnGame();
}

void Gallery::Fill(const std::string& groupName) {
    group = groupName;
    // Groups that share a name run one after another, each beginning its own sheet. Their default
    // sheets have the same name, which `Write` tells apart by number.
    for (const auto& [name, fill] : Groups()) {
        if (name != group) continue;
        BeginSheet("");
        fill(*this);
        FinishPage();
    }
}

void Gallery::BeginSheet(const std::string& name, int newColumns, int newCellSize) {
    // Must come first: the old page is still to be written under the old sheet name.
    FinishPage();
    sheetName = name.empty() ? group : group + "-" + name;
    columns = newColumns;
    cellSize = newCellSize;
}

void Gallery::AddModel(const std::string& label, const Node& model, const std::vector<ViewAngle>& angles) {
    IconStyle style;
    style.width = style.height = cellSize;
    style.background = Backdrop;
    for (const ViewAngle& angle : angles) {
        style.yaw = angle.yaw;
        style.pitch = angle.pitch;
        AddImage(label, Icon::Render(model, style));
    }
}

void Gallery::AddTemplates(const std::string& pathPrefix, const std::vector<ViewAngle>& angles) {
    for (const std::string& path : Resources::Paths(pathPrefix)) {
        const Node& model = Resources::Template(path);
        AddModel(model.name, model, angles);
    }
}

void Gallery::AddFrame(const std::string& label) {
    AddImage(label, ScaledToWidth(driver.Picture(), cellSize));
}

void Gallery::AddStrip(const std::string& label, int frames, float seconds, std::function<void(float)> advance) {
    if (!advance) advance = [this](float interval) { driver.Wait(interval); };
    // The first frame is taken at once, so there is one interval fewer than frames: 16 frames over
    // 2.4 s are 0.16 s apart. The lower bound of 1 avoids a division by zero for a single frame.
    const float interval = seconds / float(std::max(frames - 1, 1));
    ContactSheet strip(label, StripColumns);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) advance(interval);
        strip.Add(fmt::format("{:.1f} s", frame * interval), ScaledToWidth(driver.Picture(), StripFrameWidth));
    }
    Note(label);
    Write(strip, group + "-" + label);
}

void Gallery::AddImage(const std::string& label, Image picture) {
    // The page is made only when there is a picture for it, so a sheet that gets none leaves no
    // file. After a full page, the next picture opens another with the same name and columns.
    if (!page) page.emplace(sheetName, columns);
    page->Add(label, std::move(picture));
    Note(label);
    if (page->IsFull()) FinishPage();
}

void Gallery::Note(const std::string& entry) {
    if (std::ranges::count(entries, entry) == 0) entries.push_back(entry);
}

void Gallery::FinishPage() {
    if (const auto finished = std::exchange(page, std::nullopt)) Write(*finished, sheetName);
}

void Gallery::Write(const ContactSheet& contactSheet, const std::string& name) {
    const std::string stem = folder / AsFileName(name);
    std::string file = stem + ".png";
    // Compares with the files written by this gallery, not with what the folder holds. The second
    // "fish" becomes "fish-2.png", the third "fish-3.png".
    for (int number = 2; std::ranges::count(files, file) > 0; ++number) file = fmt::format("{}-{}.png", stem, number);
    SavePicture(contactSheet.Compose(), file);
    files.push_back(file);
}

Driver& Gallery::NewGame(const std::string& config) {
    // Noted on the first call only. By the second, the driver's current options are those of a
    // scratch game, and the way back to its own would be lost.
    if (!ownOptions) {
        ownOptions = driver.CurrentOptions();
        ownOptions->now = Clock::UnixSeconds();
    }
    auto home = std::make_unique<TemporaryFolder>();
    Options options = *ownOptions;
    options.home = home->Path();
    if (!config.empty()) {
        options.config = home->Path() / "config.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game restarts and reads it.
        std::ofstream(options.config) << config;
    }
    driver.Restart(options);
    // Replaces the former folder only now, since the former game was using it until the restart.
    scratchHome = std::move(home);
    driver.WaitForScreen("START_GAME");
    return driver;
}

void Gallery::ReturnToOwnGame() {
    // Does nothing if no group asked for a new game. The exchange below also clears the options,
    // so that a later `NewGame` notes them afresh.
    if (!ownOptions) return;
    driver.Restart(*std::exchange(ownOptions, std::nullopt));
    driver.WaitForScreen("START_GAME");
}
