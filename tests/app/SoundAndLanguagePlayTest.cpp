// The built program in play mode: the settings panel's language dropdown and
// its sound, music and haptics sliders change the game, and the choice holds
// after quitting and starting again.
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

class SoundAndLanguagePlay : public ProgramPlay {
 protected:
  // The settings canvas of the last screen listing printed.
  static std::string LastSettings(const std::string& out) {
    const auto at = out.rfind("canvas \"SettingsCanvas\"");
    if (at == std::string::npos) return {};
    return out.substr(at, out.find("\ncanvas ", at + 1) - at);
  }
};

TEST_F(SoundAndLanguagePlay, APlayersLanguageAndVolumesHoldAfterQuittingAndStartingAgain) {
  // The panel's widgets in a new game: [11] language, [12] sound, [13] music, [14] haptics.
  const std::string first = Play(
      "tap \"A King\"\ntap \"Continue\"\ntap \"SettingsButton\"\nwait 0.5\nscreen\n"
      "choose 11 4\nslide 12 0.8\nslide 13 0\nslide 14 0\nquit\n");
  const std::string before = first.substr(0, first.find("> choose 11 4"));
  const std::string opened = LastSettings(before);
  EXPECT_NE(opened.find("[11] dropdown \"English\" 0 \"English\" of 15"), std::string::npos) << opened;
  EXPECT_NE(opened.find("[12] slider \"SoundSlider\" 0.3 [0..1]"), std::string::npos) << opened;
  EXPECT_NE(opened.find("[13] slider \"MusicSlider\" 0.3 [0..1]"), std::string::npos) << opened;
  EXPECT_NE(opened.find("[14] slider \"HapticSlider\" 1 [0..1]"), std::string::npos) << opened;
  const std::string changed = LastSettings(first);
  EXPECT_NE(changed.find("\"Einstellungen\""), std::string::npos) << "German at once: " << changed;

  const std::string again = Play("tap \"SettingsButton\"\nwait 0.5\nquit\n");
  const std::string kept = LastSettings(again);
  EXPECT_NE(kept.find("\"Einstellungen\""), std::string::npos) << kept;
  EXPECT_NE(kept.find("[11] dropdown \"German\" 4 \"German\" of 15"), std::string::npos) << kept;
  EXPECT_NE(kept.find("[12] slider \"SoundSlider\" 0.8 [0..1]"), std::string::npos) << kept;
  EXPECT_NE(kept.find("[13] slider \"MusicSlider\" 0 [0..1]"), std::string::npos) << kept;
  EXPECT_NE(kept.find("[14] slider \"HapticSlider\" 0 [0..1]"), std::string::npos) << kept;
  EXPECT_NE(kept.find("\"Vibrieren\"\n  [7] button \"OFF\""), std::string::npos)
      << "haptics off is vibration off: " << kept;
}

}  // namespace
