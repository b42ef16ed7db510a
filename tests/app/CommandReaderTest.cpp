// The play mode's command reader and the program's one number reader: what a
// line or an option value is read as, and why one is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Numbers.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayCommands.h"

namespace {

// Two readers are checked in turn: ReadReal through a table of texts with their outcomes, then
// ReadWhole at the edges of its range, where the refusal message is compared in full.
TEST(Numbers, OnlyDecimalNumbersAreRead) {
  struct Case {
    const char* text;
    app::RealRead read;
    // Compared only when the outcome is Ok; the 0 in the refused rows is a filler.
    double value;
  };
  // A well-formed number that a double cannot hold counts as NotFinite, not as NotANumber: 1e400
  // lies beyond the largest double, about 1.8e308. Spaces on either side, a leading plus and
  // trailing letters make the text NotANumber.
  const Case cases[] = {
      {"12", app::RealRead::Ok, 12},          {"-0.5", app::RealRead::Ok, -0.5},
      {"1e3", app::RealRead::Ok, 1000},       {".25", app::RealRead::Ok, 0.25},
      {"0x10", app::RealRead::NotANumber, 0}, {"+1", app::RealRead::NotANumber, 0},
      {" 1", app::RealRead::NotANumber, 0},   {"1 ", app::RealRead::NotANumber, 0},
      {"", app::RealRead::NotANumber, 0},     {"12abc", app::RealRead::NotANumber, 0},
      {"nan", app::RealRead::NotFinite, 0},   {"-inf", app::RealRead::NotFinite, 0},
      {"1e400", app::RealRead::NotFinite, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a reader that reports Ok without storing a value fails the comparison
    // below.
    double v = -99;
    EXPECT_EQ(app::ReadReal(c.text, v), c.read) << c.text;
    if (c.read == app::RealRead::Ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  std::string why;
  EXPECT_EQ(app::ReadWhole<std::uint64_t>("18446744073709551615", 0, UINT64_MAX, why), UINT64_MAX);
  // The third text is one above UINT64_MAX and must not wrap round to 0, just as "-1" must not
  // wrap to the maximum. "1.0" and "1e3" are refused although their values are whole.
  for (const char* refused : {"", "-1", "18446744073709551616", "0x10", "1.0", "1e3", " 7"}) {
    EXPECT_FALSE(app::ReadWhole<std::uint64_t>(refused, 0, UINT64_MAX, why)) << refused;
    EXPECT_EQ(why, "\"" + std::string(refused) + "\" is not a whole number from 0 to 18446744073709551615");
  }
  // 3 fits an int, so here the refusal comes from the caller's upper bound of 2.
  EXPECT_FALSE(app::ReadWhole<int>("3", 0, 2, why));
  EXPECT_EQ(why, "\"3\" is not a whole number from 0 to 2");
}

struct Line {
  const char* line;
  std::vector<std::string> args;  // the words read; empty with an error
  const char* error;              // "" when the line is read
};

TEST(CommandReader, ALineIsItsCommandAndExactlyItsArguments) {
  // Quotes stay part of a caption's text. The text of type keeps its inner and trailing spaces,
  // losing only those before it, and may be empty: "type 2" still gives two arguments.
  const Line lines[] = {
      {"tap 3", {"3"}, ""},
      {"tap  \"A King\" ", {"\"A King\""}, ""},
      {"tap w2", {"w2"}, ""},
      {"hold 1 0.5", {"1", "0.5"}, ""},
      {"type 2   Sir  Roland ", {"2", "Sir  Roland "}, ""},
      {"type 2", {"2", ""}, ""},
      {"doubletap w1", {"w1"}, ""},
      {"doubletap 10 20", {"10", "20"}, ""},
      {"safearea 0 60 1080 1800", {"0", "60", "1080", "1800"}, ""},
      {"state MAP_VIEW", {"MAP_VIEW"}, ""},
      {"quit", {}, ""},
      {"wait 1 2", {}, "unexpected \"2\" after the arguments of wait S"},
      {"tap \"Map\" extra", {}, "unexpected \"extra\" after the arguments of tap N"},
      {"screen now", {}, "unexpected \"now\" after the arguments of screen"},
      {"wait 0x10", {}, "\"0x10\" is not a number of seconds"},
      {"wait", {}, "expected seconds"},
      {"tap 3abc", {}, "expected a widget number or a caption in quotes, got \"3abc\""},
      {"tap 0", {}, "expected a widget number or a caption in quotes, got \"0\""},
      {"tap \"Map", {}, "the caption \"Map is not closed with a quote"},
      {"hold w1 1", {}, "expected a widget number or a caption in quotes, got \"w1\""},
      {"slide 1 nan", {}, "\"nan\" is not a finite number"},
      {"choose 1 -1", {}, "\"-1\" is not a whole number from 0 to 2147483647"},
      {"drag 1 2 3", {}, "expected X1 Y1 X2 Y2"},
      {"doubletap 5", {}, "expected X Y or wN"},
      {"safearea 0 0 0 100", {}, "the safe area's width and height must be above zero (got 0 x 100)"},
      {"safearea 0 0 inf 100", {}, "\"inf\" is not a finite number"},
      {"safearea 0 0 10", {}, "expected X Y W H (pixels)"},
      {"jump", {}, "unknown command \"jump\""},
  };
  for (const Line& l : lines) {
    std::string why;
    const auto read = app::ReadCommandLine(l.line, why);
    if (*l.error) {
      EXPECT_FALSE(read) << l.line;
      // Only the start of the message is compared, as long as the expected text, so a message may
      // go on after it.
      EXPECT_EQ(why.substr(0, std::string(l.error).size()), l.error) << l.line;
      continue;
    }
    // A blank line also reads successfully but with a null command, so both are required here.
    ASSERT_TRUE(read && read->command) << l.line << ": " << why;
    std::vector<std::string> words;
    for (const app::CommandArg& a : read->args) words.push_back(a.text);
    EXPECT_EQ(words, l.args) << l.line;
  }
  // Numbers carry their values; empty lines and comments are nothing to run.
  std::string why;
  const auto hold = app::ReadCommandLine("hold \"OK\" 2.5", why);
  ASSERT_TRUE(hold);
  EXPECT_EQ(hold->args[1].number, 2.5);
  // Success with a null command tells these lines apart from a refused one, which gives no result
  // at all.
  for (const char* nothing : {"", "   ", "# a note", "#tap 3"}) {
    const auto read = app::ReadCommandLine(nothing, why);
    ASSERT_TRUE(read) << nothing;
    EXPECT_EQ(read->command, nullptr) << nothing;
  }
}

}  // namespace
