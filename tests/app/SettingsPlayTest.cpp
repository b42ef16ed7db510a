// The settings panel in play mode on a saved dynasty: opened from the head-up
// display, its sound switch, the version label's six taps and the developer
// password, the feedback mail, and closing saves.
#include <fstream>
#include <sstream>

#include "tests/app/ProgramPlay.h"

namespace {

class SettingsPlay : public ProgramPlay {};

// The text from the transcript's line for that command up to the next command.
std::string After(const std::string& out, const std::string& command, std::size_t from = 0) {
  // The line break in the search makes the whole command match, and a later start reaches a repeat
  // of the same command.
  const auto at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return {};
  // Starting one past the match keeps the search off this command's own line; the last command has
  // no successor, so its text runs to the end.
  const auto end = out.find("\n> ", at + 1);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A file that can't be opened gives an empty string.
std::string Prefs(const std::filesystem::path& dir) {
  std::ifstream in(dir / "save" / "prefs.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(SettingsPlay, ThePanelSwitchesSoundUnlocksTheDeveloperModeAndSendsFeedback) {
  SaveADynasty();
  std::string script = "wait 0.5\ntap \"SettingsButton\"\ntap \"ON\"\n";
  // Five taps come before the first screen listing and the sixth after it, so the two sides of the
  // threshold can be checked apart.
  for (int tap = 0; tap < 5; ++tap) script += "tap \"1.0.0\"\n";
  script += "screen\ntap \"1.0.0\"\ntype \"Password\" not-the-one\ntap \"Unlock\"\nscreen\n";
  script += "type \"Password\" grey-heron-42\ntap \"Unlock\"\ntap \"Send Feedback\"\ntap \"Close\"\nquit\n";
  const std::string out = Play(script);

  const std::string open = After(out, "tap \"SettingsButton\"");
  // The sound and vibration switches both read ON here, so the number 6 is what ties the next
  // check to the sound switch.
  EXPECT_NE(open.find("canvas \"SettingsCanvas\" order 20\n  \"Settings\"\n  \"Sound\"\n  [6] button \"ON\"\n"
                      "  \"Vibration\"\n  [7] button \"ON\"\n  [8] button \"Send Feedback\"\n"
                      "  [9] button \"Close\"\n  \"Version\"\n  [10] button \"1.0.0\""),
            std::string::npos)
      << out;
  EXPECT_NE(After(out, "tap \"ON\"").find("[6] button \"OFF\""), std::string::npos) << out;
  EXPECT_EQ(After(out, "screen").find("input \"Password\""), std::string::npos) << "five taps show nothing";
  // Searching from the first listing skips the five earlier taps of the same label and lands on
  // the sixth.
  const std::string sixth = After(out, "tap \"1.0.0\"", out.find("> screen"));
  EXPECT_NE(sixth.find("input \"Password\" \"\""), std::string::npos) << out;
  EXPECT_NE(sixth.find("button \"Unlock\""), std::string::npos);

  // The body is percent-encoded (%0A a line break, %20 a space, %3A a colon), and the match ends
  // before the device's name, leaving that open.
  EXPECT_NE(out.find("opened: mailto:support@kingdom-game.example?subject=Kingdom%20-%20Feedback&body="
                     "%0APlease%20do%20not%20change%20below%20information%3A%0ADownload%20Version%3A%201.0.0"
                     "%0AVersion%3A%201.0.0%0APlatform%3A%20Android%0ADevice%3A%20"),
            std::string::npos)
      << out;
  EXPECT_EQ(After(out, "tap \"Close\"").find("SettingsCanvas"), std::string::npos) << out;
  EXPECT_NE(Prefs(dir_).find("\"DebugMode\": 1"), std::string::npos) << Prefs(dir_);
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(SettingsPlay, AWrongPasswordChangesNothing) {
  SaveADynasty();
  std::string script = "wait 0.5\ntap \"SettingsButton\"\n";
  for (int tap = 0; tap < 6; ++tap) script += "tap \"1.0.0\"\n";
  script += "type \"Password\" swordfish\ntap \"Unlock\"\ntap \"Close\"\nquit\n";
  const std::string out = Play(script);
  // The typed text in the listing proves the field was open, so the missing key below comes from a
  // refused password.
  EXPECT_NE(out.find("input \"Password\" \"swordfish\""), std::string::npos) << out;
  // The key must be absent altogether, not just zero.
  EXPECT_EQ(Prefs(dir_).find("DebugMode"), std::string::npos) << Prefs(dir_);
}

}  // namespace
