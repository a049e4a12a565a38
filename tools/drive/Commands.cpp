/*
 * Turns a line of text into calls on the driver and a JSON answer. Execute splits the line,
 * Dispatch looks its first word up in the Commands table and checks the number of arguments, and
 * the handler found there reads them, acts and adds its own members to the answer. A handler
 * reports failure by throwing, which Execute turns into "ok": false.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/StateReport.h"
#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "engine/platform/Device.h"

namespace {

/// A command that is being carried out.
struct Call {
    // These are references, so a Call passed by value still shares one reading position and one
    // answer.
    Driver& driver;
    Arguments& arguments;
    Json& answer;
};

void Wait(Call call) {
    call.driver.Wait(call.arguments.Seconds());
}

void Until(Call call) {
    const std::string screen = call.arguments.Word();
    const double mostSeconds = call.arguments.Remaining() > 0 ? call.arguments.Seconds() : Driver::UsualPatience;
    call.answer["seconds"] = Rounded(call.driver.WaitForScreen(screen, mostSeconds));
}

void Down(Call call) {
    // The event is posted before the step, so that this very step can take it up.
    Input::PostPointerDown(call.arguments.Position());
    call.driver.Step();
}

void Move(Call call) {
    Input::PostPointerMove(call.arguments.Position());
    call.driver.Step();
}

void Up(Call call) {
    Input::PostPointerUp();
    call.driver.Step();
}

void Tap(Call call) {
    call.driver.Tap(call.arguments.Position());
}

void PressKey(Call call) {
    static const std::map<std::string, Key> keys = {{"escape", Key::Escape}, {"c", Key::C}, {"f1", Key::F1}};
    const std::string name = call.arguments.Word();
    // Checked before the lookup so that the error lists the usable names; at() alone would throw
    // without them.
    if (!keys.contains(name)) throw DriveError("unknown key \"{}\": escape, c or f1", name);
    call.driver.Press(keys.at(name));
}

void Network(Call call) {
    Device::SetNetworkReachable(call.arguments.OnOrOff());
}

void State(Call call) {
    call.answer.update(StateReport());
}

void Shot(Call call) {
    call.driver.Shot(call.arguments.Word());
}

void Cook(Call call) {
    call.answer["phases"] = Player(call.driver, StyleNamed(call.arguments.Word())).Cook().phases;
}

void Play(Call call) {
    const int count = call.arguments.Count();
    Player player(call.driver, StyleNamed(call.arguments.Word()));
    if (call.arguments.Remaining() > 0) player.TakePictures(call.arguments.Word());
    // Levels enter the answer one by one, so when a later one throws, those played before it are
    // still reported.
    Json& levels = call.answer["levels"] = Json::array();
    for (int played = 0; played < count; ++played) levels.push_back(player.PlayLevel().ToJson());
}

void Draw(Call call) {
    call.driver.SetDrawing(call.arguments.OnOrOff());
}

void TakeStats(Call call) {
    call.answer.update(call.driver.stats.Take());
}

void MakeGallery(Call call) {
    Gallery gallery(call.driver, call.arguments.Word());
    gallery.Make(call.arguments.Remaining() > 0 ? call.arguments.Word() : "");
    call.answer["files"] = gallery.Files();
    call.answer["entries"] = gallery.Entries();
}

struct Command {
    std::string_view name;
    std::string_view usage;  ///< Its arguments, the optional ones in brackets.
    void (*run)(Call);

    // Counts from the usage text: its words are the most that may be given, and each '[' marks one
    // that may be left out. "N STYLE [DIR]" takes 2 or 3, and an empty usage takes none. Every
    // optional word therefore needs a bracket of its own.
    bool Takes(size_t count) const {
        const size_t most = Arguments(std::string(usage)).Remaining();
        return count <= most && count >= most - std::ranges::count(usage, '[');
    }
};

// The usage is both shown in the error and counted by Takes, so it must agree with what the
// handler reads.
constexpr Command Commands[] = {
    {"wait", "S", Wait},
    {"until", "SCREEN [S]", Until},
    {"down", "X Y", Down},
    {"move", "X Y", Move},
    {"up", "", Up},
    {"tap", "X Y", Tap},
    {"key", "NAME", PressKey},
    {"network", "on|off", Network},
    {"state", "", State},
    {"shot", "FILE", Shot},
    {"cook", "STYLE", Cook},
    {"play", "N STYLE [DIR]", Play},
    {"draw", "on|off", Draw},
    {"stats", "", TakeStats},
    {"gallery", "DIR [GROUP]", MakeGallery},
};

void Dispatch(Call call) {
    if (call.arguments.Remaining() == 0) throw DriveError("the line holds no command");
    const std::string name = call.arguments.Word();
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw DriveError("unknown command \"{}\"", name);
    if (!command->Takes(call.arguments.Remaining())) throw DriveError("usage: {} {}", name, command->usage);
    // Comes after the other checks, so a mistyped line is reported as such even when the game has
    // quit, and no handler starts on a game that is gone.
    if (call.driver.HasQuit()) throw DriveError("the game has quit");
    command->run(call);
}

}  // namespace

Json Execute(Driver& driver, const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        Arguments arguments(line);
        Dispatch({driver, arguments, answer});
    } catch (const std::exception& error) {
        // Members that the handler had already added stay in the answer beside the error.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // Asked after the command, so a quit that the command itself brought about is reported too,
    // whether or not it failed.
    if (driver.HasQuit()) answer["quit"] = true;
    return answer;
}
