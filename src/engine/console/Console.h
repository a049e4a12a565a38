#pragma once

#include <memory>
#include <string>

#include "engine/console/ConsolePage.h"
#include "engine/flow/Event.h"

class DrawList;

/// Something that the developer console lists by name.
class ConsoleCommand {
public:
    virtual ~ConsoleCommand() = default;
    /// The console closes afterwards, unless this pushes a page.
    virtual void Execute() = 0;
};

/// The developer console: commands, their pages and the log. It outlives scenes, and takes all input while it shows.
namespace Console {

/// A name is a path, such as "Game/Level". Registering it again changes nothing.
void Register(const std::string& name, std::unique_ptr<ConsoleCommand> command);
/// False when no command has this name.
bool Run(const std::string& name);

/// Shows a page over the present one, until the console's back button is pressed.
void PushPage(std::shared_ptr<ConsolePage> page);
/// Null while the commands are listed.
ConsolePage* CurrentPage();

void SetVisible(bool visible);
bool IsVisible();
Event<bool>& VisibilityChanged();

/// Starts keeping the last lines of the log for the console to show.
void FollowLog();
/// Handles one step's input.
void Update();
/// Adds the console to an overlay; nothing while it is hidden.
void Draw(DrawList& list);

}  // namespace Console
