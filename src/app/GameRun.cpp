/*
 * Brings one run of the game up in order: files, log and engine as members, then settings,
 * publishing kit, content and the first scene. The constructor body relies on the members being
 * complete.
 */
#include "app/GameRun.h"

#include <random>

#include "content/Content.h"
#include "engine/base/Version.h"
#include "engine/console/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Screen.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/Host.h"

namespace {

// Runs in the initialiser of the first member, so the folders exist before the log, the next
// member, opens its file in them.
FileLocations PrepareFiles(const Options& options) {
    const FileLocations files = options.Files();
    files.CreateFolders();
    return files;
}

}  // namespace

GameRun::GameRun(const Options& options)
    : files(PrepareFiles(options)),
      log(files.log, options.echoLog),
      engine(options.seed.value_or(std::random_device()())) {
    Console::FollowLog();
    Prefs::Open(files.save);
    Log::Info("Itamae {}", AppVersion());
    if (options.now) Clock::Set(*options.now);
    Screen::SetWindowSize(options.width, options.height);

    MoxKit::SetConfigFile(files.config);
    MoxKit::SetAnalyticsFile(files.analytics);
    MoxKitApp::init();

    RegisterContent();
    // RegisterContent has to come first, because it registers the scene named here.
    Scenes::Load("Boot");
}

GameRun::~GameRun() {
    // Raised in the destructor's body, while the engine and the log still exist; members are
    // destroyed after it.
    Application::OnQuit().Raise();
}
