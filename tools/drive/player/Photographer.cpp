#include "drive/player/Photographer.h"

#include "drive/Driver.h"
#include "drive/player/LevelReport.h"

namespace {

/// Nobody knows how long a subject will last, so its picture is taken again at each of these steps that it reaches.
constexpr int Moments[] = {0, 25, 60, 180};

}  // namespace

void Photographer::Observe(const LevelReport& report) {
    if (report.steps == 0) phase = screen = {};
    Follow(screen, report.screens, GameProbe::Screen() != "NONE", report.level);
    Follow(phase, report.phases, GameProbe::Phase().has_value(), report.level);
}

void Photographer::Follow(Subject& subject, const std::vector<std::string>& names, bool showing, int level) {
    if (names.empty()) subject = {};
    if (!showing || names.empty()) return;
    if (subject.number != names.size()) {
        subject = {names.size(), folder / fmt::format("{:03}-level{}-{}.png", ++subjectCount, level, names.back())};
    }
    if (std::ranges::count(Moments, subject.steps++) > 0) driver.Shot(subject.file);
}
