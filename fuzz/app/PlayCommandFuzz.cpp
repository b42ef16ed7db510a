// Random command lines through the play mode's command reader: a line is read
// into its command and arguments or refused with a reason, never anything
// else, and what it reads is what the commands rely on (the arguments their
// words ask for, finite numbers, durations within the longest); the words it
// read, written out again, read back the same.
#include <cmath>
#include <string>
#include <vector>

#include "app/Durations.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayCommands.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
namespace {

std::vector<std::string> Words(const char* arguments) {
  std::vector<std::string> out;
  std::string word;
  for (const char* c = arguments;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty()) out.push_back(word);
      word.clear();
      if (*c == '\0') break;
    } else {
      word += *c;
    }
  }
  return out;
}

void CheckLine(std::string_view line) {
  std::string why;
  const auto read = app::ReadCommandLine(line, why);
  if (!read) {
    Check(!why.empty(), "a refused line says why");
    return;
  }
  if (!read->command) return;  // an empty line or a comment
  const app::PlayCommand& c = *read->command;
  const std::vector<std::string> kinds = Words(c.arguments);
  const bool world = c.worldTargets && !read->args.empty() && app::IsWorldTarget(read->args[0]);
  Check(world ? read->args.size() == 1 : read->args.size() == kinds.size(), "one argument for each word");
  std::string again = c.name;
  for (std::size_t i = 0; i < read->args.size(); ++i) {
    const app::CommandArg& a = read->args[i];
    Check(std::isfinite(a.number), "numbers are finite");
    if (!world && kinds[i] == "S")
      Check(a.number >= 0 && a.number <= app::kMaxDurationSeconds, "durations are within the longest");
    if (!world && kinds[i] == "TEXT") return;  // the rest of the line as it stands
    Check(!a.text.empty(), "an argument has its word");
    again += " " + a.text;
  }
  std::string whyAgain;
  const auto reread = app::ReadCommandLine(again, whyAgain);
  Check(reread && reread->command == read->command && reread->args.size() == read->args.size(),
        "the words read, written out again, read back the same");
  for (std::size_t i = 0; i < read->args.size(); ++i)
    Check(reread->args[i].text == read->args[i].text && reread->args[i].number == read->args[i].number,
          "each argument reads back the same");
}

}  // namespace

void PlayCommand(Input input) {
  const std::string_view text = AsText(input);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    CheckLine(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace fuzz
