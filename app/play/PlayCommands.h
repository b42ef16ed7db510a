#pragma once
// The play mode's commands, one table: name, arguments, what it does. To add
// a command, add a row to the table in PlayCommands.cpp (the README's list of
// commands follows the table). The screen printed after a command is the list
// of sections in PlayScreen.cpp; to show more, add a section there.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/play/CommandReader.h"

namespace app {

class PlaySession;

using CommandArgs = std::vector<CommandArg>;

struct PlayCommand {
  const char* name;
  const char*
      arguments;  // as the README and the help show them; what each word takes: app/play/CommandReader.h
  const char* help;
  // Prints what it is for and no screen after it.
  bool printsOnly;
  // Runs with the arguments the reader read; false when it was refused (nothing ran).
  bool (*run)(PlaySession& session, const CommandArgs& args);
  // A world object wN may stand for its first argument (N, or the point X Y).
  bool worldTargets = false;
};

const std::vector<PlayCommand>& PlayCommands();
// The command of that name, or null.
const PlayCommand* FindPlayCommand(const std::string& name);
// "tap, hold, ..., quit": the names in table order.
std::string PlayCommandNames();

// One part of the screen printed after a command.
struct ScreenSection {
  const char* name;
  void (*print)(PlaySession& session, std::ostream& out);
};

const std::vector<ScreenSection>& ScreenSections();

}  // namespace app
