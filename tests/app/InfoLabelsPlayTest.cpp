// The built program in play mode: the family view of a saved dynasty shows
// the kingdom's name, the calendar date with the time button and the
// kingdom's rates; the player renames the kingdom through its field and
// stops time by hand.
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

class InfoLabelsPlay : public ProgramPlay {};

// The family view's part of the screen printed after the command (its first
// run, or its last).
std::string FamilyView(const std::string& out, const std::string& command, bool last = false) {
  const auto at = last ? out.rfind("> " + command + "\n") : out.find("> " + command + "\n");
  if (at == std::string::npos) return "(no command " + command + ")";
  const auto from = out.find("canvas \"GamePlayCanvas\"", at);
  auto to = out.find("\n>", at + 1);
  // Up to the zoom slider, which follows the family view's own labels.
  if (const auto slider = out.find("] slider", from); slider < to) to = out.rfind('\n', slider);
  if (from == std::string::npos || from > to) return "(no family view after " + command + ")";
  return out.substr(from, to - from + 1);
}

TEST_F(InfoLabelsPlay, TheFamilyViewShowsTheKingdomsNameTheDateAndTheRates) {
  SaveADynasty(eng::DateTime(845, 3, 1));
  const std::string out = Play("wait 0.5\nquit\n");
  // 20 days a second: 10 days have passed.
  EXPECT_EQ(FamilyView(out, "wait 0.5"),
            "canvas \"GamePlayCanvas\" order 0\n"
            "  \"Deradur Kingdom\"\n"
            "  [2] input \"New Kingdom Name\" \"\"\n"
            "  [3] button \"Rename\"\n"
            "  \"03/10/845\"\n"
            "  [4] button \"TimeButton\"\n")
      << out;
  // Under the money and population counters: the first land's base figures
  // with its castle's increases (10 + 1 and 8 + 1) and the ruler's own (5 and 8).
  EXPECT_NE(out.find("  \"70%\"\n  \"$16/s\"\n  \"17/s\"\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(InfoLabelsPlay, TheKingdomIsRenamedThroughItsFieldAndKeepsTheNameAfterARestart) {
  SaveADynasty(eng::DateTime(1203, 6, 1));
  const std::string out = Play(
      "wait 0.1\n"
      "type 2\n"
      "tap 3\n"
      "type 2 Königsberg-Überland\n"
      "tap 3\n"
      "quit\n");
  // An empty entry keeps the old name.
  EXPECT_NE(FamilyView(out, "tap 3").find("\"Deradur Kingdom\""), std::string::npos) << out;
  // What is typed shows in the field, cut to 12 characters by the keyboard.
  EXPECT_NE(
      FamilyView(out, "type 2 Königsberg-Überland").find("[2] input \"New Kingdom Name\" \"Königsberg-Ü\""),
      std::string::npos)
      << out;
  const std::size_t renamed = out.rfind("> tap 3");
  EXPECT_NE(out.find("\"Königsberg-Ü Kingdom\"\n  [2] input \"New Kingdom Name\" \"\"", renamed),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("/1203\""), std::string::npos) << "a four-digit year" << out;

  const std::string again = Play("wait 0.1\nquit\n");
  EXPECT_NE(FamilyView(again, "wait 0.1").find("\"Königsberg-Ü Kingdom\""), std::string::npos) << again;
}

TEST_F(InfoLabelsPlay, TheTimeButtonStopsAndResumesTheCalendar) {
  SaveADynasty(eng::DateTime(845, 3, 1));
  const std::string out = Play("wait 0.5\ntap 4\nwait 2\ntap 4\nwait 0.5\nquit\n");
  const std::string stopped = FamilyView(out, "tap 4");
  const std::string still = FamilyView(out, "wait 2");
  const auto date = [](const std::string& view) {
    const auto at = view.find("/845");
    return at == std::string::npos ? std::string("(no date)") : view.substr(at - 5, 9);
  };
  EXPECT_NE(date(stopped), "(no date)") << out;
  EXPECT_EQ(date(still), date(stopped)) << "two seconds without a day" << out;
  EXPECT_NE(date(FamilyView(out, "wait 0.5", true)), date(still)) << "running again" << out;
}

}  // namespace
