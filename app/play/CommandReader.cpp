/*
 * Turns one line of the play language into a command and its checked arguments. The first word
 * picks the command, whose own `arguments` text is split by the same word reader into a list of
 * kinds, and each kind decides how the next word is read. Two forms leave this word by word path:
 * the X Y W H rectangle, read as a whole, and TEXT, which takes the rest of the line. Words left
 * over at the end are refused.
 */
#include "app/play/CommandReader.h"

#include <fmt/format.h>

#include <climits>

#include "app/Durations.h"
#include "app/Numbers.h"
#include "app/SafeArea.h"
#include "app/play/PlayCommands.h"

namespace app {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The words of a line, one at a time.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  // Moves past blanks first, so trailing blanks do not count as leftover words.
  bool AtEnd() {
    SkipBlanks();
    return pos_ == line_.size();
  }
  // The next word, or a caption in double quotes with its quotes; nullopt at
  // the end of the line or, with `error` set, for a quote that is not closed.
  std::optional<std::string> Next(std::string& error) {
    if (AtEnd()) return std::nullopt;
    const std::size_t start = pos_;
    // Only a quote at the start of a word opens a caption, and the next quote closes it, with no
    // escapes: "Play"x gives the caption "Play" and then the word x.
    if (line_[pos_] == '"') {
      const std::size_t close = line_.find('"', pos_ + 1);
      if (close == std::string_view::npos) {
        error = fmt::format("the caption {} is not closed with a quote", line_.substr(start));
        // Uses up the line, so a further call finds the end instead of reading the broken caption
        // again.
        pos_ = line_.size();
        return std::nullopt;
      }
      pos_ = close + 1;
      return std::string(line_.substr(start, pos_ - start));
    }
    while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
    return std::string(line_.substr(start, pos_ - start));
  }
  std::string Rest() {
    SkipBlanks();
    std::string rest(line_.substr(pos_));
    pos_ = line_.size();
    return rest;
  }

 private:
  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }
  // A view, not a copy: the text must outlive this object. The words handed out are copies.
  std::string_view line_;
  std::size_t pos_ = 0;
};

bool IsCaption(const std::string& word) {
  return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

// True for "w1" and "w25"; false for "w", "w0" and "w1x".
bool IsWorldWord(const std::string& word) {
  std::string ignored;
  return word.size() >= 2 && word[0] == 'w' &&
         ReadWhole<int>(std::string_view(word).substr(1), 1, INT_MAX, ignored);
}

// Splits an argument description such as "X Y W H" into its kinds, one per word.
std::vector<std::string> SpecWords(const char* arguments) {
  std::vector<std::string> out;
  Words words(arguments);
  std::string ignored;
  while (auto w = words.Next(ignored)) out.push_back(*w);
  return out;
}

// The reason a missing argument of this kind gives.
std::string Missing(const PlayCommand& c, const std::string& kind) {
  if (kind == "N") return "expected a widget number or a caption in quotes";
  if (kind == "S") return "expected seconds";
  if (kind == "I") return "expected an option index";
  if (kind == "NAME") return "expected a game state name";
  if (kind == "V") return "expected a value";
  return fmt::format("expected {}{}", c.arguments, c.worldTargets ? " or wN" : "");
}

// One argument of `kind` from `word`; false with the reason in `error`.
bool ReadArg(const PlayCommand& c, const std::string& kind, const std::string& word, CommandArg& arg,
             std::string& error) {
  // Kept for every kind. Captions, world words and NAME are accepted on their text alone and leave
  // `number` untouched.
  arg.text = word;
  if (kind == "N") {
    if (IsCaption(word) || (c.worldTargets && IsWorldWord(word))) return true;
    std::string ignored;
    // The reader's own reason is dropped, because it would speak of a number range and not mention
    // captions.
    if (auto n = ReadWhole<int>(word, 1, INT_MAX, ignored)) {
      arg.number = *n;
      return true;
    }
    error = fmt::format("expected a widget number or a caption in quotes, got \"{}\"", word);
    return false;
  }
  if (kind == "S") {
    const auto seconds = ParseDuration(word, error);
    if (seconds) arg.number = *seconds;
    return seconds.has_value();
  }
  if (kind == "I") {
    const auto index = ReadWhole<int>(word, 0, INT_MAX, error);
    if (index) arg.number = *index;
    return index.has_value();
  }
  if (kind == "NAME") return true;
  // Every kind not handled above, X, Y and V among them, is read as a finite number.
  const auto value = ReadFiniteReal(word, error);
  if (value) arg.number = *value;
  return value.has_value();
}

}  // namespace

bool IsWorldTarget(const CommandArg& arg) {
  return IsWorldWord(arg.text);
}

// `error` must be empty on entry: it is tested below to tell an unclosed quote from a plain end of
// line, so old text would make a blank line count as refused.
std::optional<ReadCommand> ReadCommandLine(std::string_view line, std::string& error) {
  Words words(line);
  ReadCommand read;
  const std::optional<std::string> name = words.Next(error);
  // A blank line and a comment succeed without a command, so the caller has to check `command`
  // before using it.
  if (!name || (*name)[0] == '#') {
    if (!error.empty()) return std::nullopt;
    return read;  // nothing to run
  }
  read.command = FindPlayCommand(*name);
  if (!read.command) {
    error = fmt::format("unknown command \"{}\" ({})", *name, PlayCommandNames());
    return std::nullopt;
  }
  const PlayCommand& c = *read.command;
  const std::vector<std::string> spec = SpecWords(c.arguments);
  if (spec == std::vector<std::string>{"X", "Y", "W", "H"}) {
    std::vector<std::string> area;
    for (int i = 0; i < 4; ++i)
      if (auto w = words.Next(error)) area.push_back(*w);
    // Too few words leave `area` short, which ReadSafeArea refuses by its size; a fifth word is
    // caught by the leftover check at the end.
    const auto rect = ReadSafeArea(area, error);
    if (!rect) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) read.args.push_back(CommandArg{area[i], (*rect)[i]});
  } else {
    for (const std::string& kind : spec) {
      if (kind == "TEXT") {
        // Takes everything left, blanks and quotes included, and may be empty; no kind after it
        // could get a word.
        read.args.push_back(CommandArg{words.Rest(), 0});
        break;
      }
      const std::optional<std::string> word = words.Next(error);
      if (!word) {
        if (error.empty()) error = Missing(c, kind);
        return std::nullopt;
      }
      // A world object stands for a point's two numbers.
      if (c.worldTargets && read.args.empty() && kind == "X" && IsWorldWord(*word)) {
        // For the kinds X Y, "w3" gives one argument and skips Y, while "10 20" gives two. Users
        // of the arguments must test IsWorldTarget on the first before reading a second.
        read.args.push_back(CommandArg{*word, 0});
        break;
      }
      CommandArg arg;
      if (!ReadArg(c, kind, *word, arg, error)) return std::nullopt;
      read.args.push_back(std::move(arg));
    }
  }
  // Reached by both branches, so extra words are refused and not silently ignored.
  if (!words.AtEnd()) {
    const std::string rest = words.Rest();
    error = fmt::format("unexpected \"{}\" after the arguments of {}{}{}", rest, c.name,
                        *c.arguments ? " " : "", c.arguments);
    return std::nullopt;
  }
  return read;
}

}  // namespace app
