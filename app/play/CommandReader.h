#pragma once
// The play mode's command reader: one command line read into its command and
// its arguments before anything runs, so that a refused line lets no time
// pass. Words are separated by blanks; a caption in double quotes (which may
// hold blanks) names a widget. Each word of a command's `arguments`
// (app/play/PlayCommands.h) says what it takes:
//
//   N         a widget: its number on screen, or its caption in quotes (wN, a
//             world object, where the command takes one)
//   S         seconds (app/Durations.h)
//   I         a whole number from 0 (an option's index)
//   NAME      a word
//   TEXT      the rest of the line, as it stands (may be empty)
//   X Y W H   the safe area (app/SafeArea.h)
//   any other a finite number (V, X1, Y1, X, Y, ...); "X Y" may be one wN
//             where the command takes world objects
//
// Numbers are read as app/Numbers.h reads them. Words after the arguments are
// an error.
//
//   std::string why;
//   if (auto read = ReadCommandLine("hold 3 0.5", why)) read->command->run(session, read->args);
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct PlayCommand;

struct CommandArg {
  std::string text;   // as written (a caption with its quotes)
  double number = 0;  // the value of a number, seconds or index
};

struct ReadCommand {
  const PlayCommand* command = nullptr;  // null for an empty line or a "# ..." comment
  std::vector<CommandArg> args;
};

// The command and its arguments; nullopt with the reason in `error` when the
// line names no command, misses or mistypes an argument or has words after them.
std::optional<ReadCommand> ReadCommandLine(std::string_view line, std::string& error);

// True when the argument names a world object ("w" and its number).
bool IsWorldTarget(const CommandArg& arg);

}  // namespace app
