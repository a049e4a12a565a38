#pragma once

#include "drive/Driver.h"
#include "drive/gallery/ContactSheet.h"
#include "engine/render/Icon.h"

class Gallery;

/// A feature adds to the gallery by defining one of these in a file of its own. Several may share a name.
struct GalleryGroup {
    GalleryGroup(const std::string& name, std::function<void(Gallery&)> fill);
};

/// Where a model is seen from, in degrees: yaw 0 looks along +z, and pitch looks down.
struct ViewAngle {
    float yaw = -25;
    float pitch = 25;
};

/// Writes labelled contact sheets of the content. A sheet that grows too tall goes on in another file.
class Gallery {
public:
    Gallery(Driver& driver, std::filesystem::path folder) : driver(driver), folder(std::move(folder)) {}

    /// Makes one group, or all of them for "". Throws `DriveError` for an unknown one.
    void Make(const std::string& groupName);
    const std::vector<std::string>& Files() const { return files; }
    /// The names shown, each once.
    const std::vector<std::string>& Entries() const { return entries; }

    /// Starts the file "<group>-<name>.png". What is added before any goes on "<group>.png".
    void BeginSheet(const std::string& name, int columns = UsualColumns, int cellSize = UsualCellSize);

    /// A tree, live or template, framed to fit: one cell for each angle.
    void AddModel(const std::string& label, const Node& model, const std::vector<ViewAngle>& angles = {{}});
    /// Every template whose path begins like this, labelled with its name.
    void AddTemplates(const std::string& pathPrefix, const std::vector<ViewAngle>& angles = {{}});
    /// The game's present frame, as wide as a cell.
    void AddFrame(const std::string& label);
    /// Plays on, and writes frames at even intervals to the file "<group>-<label>.png".
    /// `advance` passes each interval; by default nobody touches the game meanwhile.
    void AddStrip(const std::string& label, int frames, float seconds, std::function<void(float)> advance = {});
    void AddImage(const std::string& label, Image picture);

    /// A new game on a scratch save, on its start screen, to be staged or played at will. When the gallery is done, the
    /// driver's own game is launched again. A configuration, in the form of `config.json`, is laid over the shipped
    /// one.
    Driver& NewGame(const std::string& config = {});

private:
    static constexpr int UsualColumns = 6, UsualCellSize = 280;

    void Fill(const std::string& groupName);
    void Note(const std::string& entry);
    void FinishPage();
    void Write(const ContactSheet& contactSheet, const std::string& name);
    void ReturnToOwnGame();

    Driver& driver;
    std::filesystem::path folder;
    std::vector<std::string> files, entries;

    std::string group, sheetName;
    int columns = UsualColumns, cellSize = UsualCellSize;
    std::optional<ContactSheet> page;

    std::optional<Options> ownOptions;
    std::unique_ptr<TemporaryFolder> scratchHome;
};
