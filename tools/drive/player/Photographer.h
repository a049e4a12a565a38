#pragma once

#include <filesystem>

class Driver;
struct LevelReport;

/// Writes a PNG of each phase and screen of the levels that are played.
class Photographer {
public:
    Photographer(Driver& driver, std::filesystem::path folder) : driver(driver), folder(std::move(folder)) {}

    /// Call it after each step.
    void Observe(const LevelReport& report);

private:
    /// The latest phase, or the latest screen.
    struct Subject {
        size_t number = 0;  ///< Its place in the report's list.
        std::filesystem::path file;
        int steps = 0;
    };

    void Follow(Subject& subject, const std::vector<std::string>& names, bool showing, int level);

    Driver& driver;
    std::filesystem::path folder;
    Subject phase, screen;
    int subjectCount = 0;
};
