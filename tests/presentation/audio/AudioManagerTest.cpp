/*
 * Runs the audio manager against the device's audio log and checks which sounds play, when and how
 * loud. Build() publishes a save, fills the sound list, wires up the settings sliders and runs one
 * frame so that the manager starts; a test then calls the manager and reads the log, the settings
 * or the sources. The save is shared state: the manager reads its volumes and writes its levels
 * and switches. Starting already plays the background music, so tests that look at the whole log
 * clear it first.
 */
#include "presentation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/audio/AudioLog.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

namespace {

using Vorlund::Audio::AudioManager;
using Vorlund::Audio::Sound;

// The clip takes the sound's name, so log entries, which go by clip, can be looked up by sound
// name.
Sound MakeSound(const std::string& name, float volume = 1.0f, float length = 0.5f) {
  Sound s;
  s.name = name;
  s.clip = std::make_shared<eng::AudioClip>(name, length);
  s.volume = volume;
  return s;
}

// The pointers are null until Build() fills them, and they point into the test world's scene, so
// the world has to outlive their use.
struct Rig {
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  AudioManager* audio = nullptr;
  eng::Slider* soundSlider = nullptr;
  eng::Slider* musicSlider = nullptr;
  eng::Image* soundHandle = nullptr;
  eng::AssetRef<eng::Sprite> on = std::make_shared<eng::Sprite>("On");
  eng::AssetRef<eng::Sprite> off = std::make_shared<eng::Sprite>("Off");

  eng::AudioLog& Log() { return eng::DeviceServices::Current().Audio(); }
  int Plays(const std::string& clip) { return Log().Count("Play", clip) + Log().Count("PlayOneShot", clip); }
};

// The saved settings of a new game and a sound list with music and sounds.
void Build(eng::testing::TestWorld& w, Rig& r, std::vector<Sound> extra = {}) {
  r.game->Settings = std::make_shared<SettingsData>();
  SettingsData& s = *r.game->Settings;
  s.Sounds = true;
  s.Vibration = true;
  s.SoundVolume = 0.3f;
  s.MusicVolume = 0.3f;
  // Level 3 does not match a volume of 0.3, which belongs to level 1. The mismatch lets a test see
  // that starting works the levels out from the volumes.
  s.SoundLevel = 3;
  s.MusicLevel = 3;
  GlobalVariables::GameData = r.game;
  auto& scene = w.NewScene();
  auto& object = scene.CreateObject("Audio");
  r.audio = &object.AddComponent<AudioManager>();
  // These five come first, so sounds passed in extra begin at index 5.
  r.audio->sounds = {MakeSound("Background", 0.5f, 60), MakeSound("BackgroundRaid"), MakeSound("Click", 0.5f),
                     MakeSound("PopUp", 0.8f), MakeSound("DiceRewardFly", 1.0f, 0.2f)};
  for (auto& e : extra) r.audio->sounds.push_back(std::move(e));
  auto& settings = scene.CreateRectObject("Settings");
  r.soundSlider =
      &scene.CreateRectObject("SoundSlider", &settings.GetTransform()).AddComponent<eng::Slider>();
  r.musicSlider =
      &scene.CreateRectObject("MusicSlider", &settings.GetTransform()).AddComponent<eng::Slider>();
  r.soundHandle = &scene.CreateRectObject("SoundHandle", &settings.GetTransform()).AddComponent<eng::Image>();
  // The sliders and sprites must be connected before the frame below, in which the manager starts
  // and sets them.
  r.audio->_soundSlider = eng::Ref<eng::Slider>(r.soundSlider);
  r.audio->_musicSlider = eng::Ref<eng::Slider>(r.musicSlider);
  r.audio->_soundSliderHandle = eng::Ref<eng::Image>(r.soundHandle);
  r.audio->_soundSliderHandleOn = r.on;
  r.audio->_soundSliderHandleOff = r.off;
  w.Frames(1);
}

TEST(AudioManager, StartSetsTheSlidersFromTheSaveAndPlaysTheMusic) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  EXPECT_FLOAT_EQ(r.soundSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(r.musicSlider->Value(), 0.3f);
  EXPECT_EQ(r.Log().Count("Play", "Background"), 1);
  // A source's volume is the sound's own volume times that of its channel: 0.8 * 0.3 = 0.24 here,
  // and 0.5 * 0.3 = 0.15 for the music.
  EXPECT_EQ(r.audio->Find("PopUp")->source->Volume(), 0.8f * 0.3f);
  EXPECT_EQ(r.audio->Find("Background")->source->Volume(), 0.5f * 0.3f);
  // 0.3 is below 0.33, so the saved level 3 has been replaced by 1.
  EXPECT_EQ(r.game->Settings->SoundLevel, 1);
  EXPECT_EQ(r.soundHandle->GetSprite(), r.on);
}

TEST(AudioManager, SoundSliderAtZeroSilencesEverySoundButNotTheMusic) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  r.Log().Clear();
  r.audio->SoundButtonClicked(0);
  EXPECT_FALSE(r.game->Settings->Sounds);
  EXPECT_EQ(r.game->Settings->SoundLevel, 1);
  EXPECT_FLOAT_EQ(r.game->Settings->SoundVolume, 0.0f);
  EXPECT_FALSE(r.audio->IsSoundOn());
  EXPECT_EQ(r.soundHandle->GetSprite(), r.off);
  r.audio->Play("Click");
  r.audio->Play("PopUp");
  r.audio->PlayOneShot("DiceRewardFly");
  r.audio->Pause("PopUp");
  r.audio->Stop("Background");  // Stop is gated by the sound channel for music too
  // Not one of the five calls reached the log, which was cleared before the slider was moved.
  EXPECT_TRUE(r.Log().Entries().empty());
  // Playing music depends on the music channel, so this still sounds with the sound channel off.
  r.audio->Play("BackgroundRaid");
  EXPECT_EQ(r.Log().Count("Play", "BackgroundRaid"), 1);
  EXPECT_TRUE(r.audio->IsMusicOn());
  // Being muted is not an error: the names were found and the calls just did nothing.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
}

TEST(AudioManager, ChannelLevelsFollowTheSliderBands) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  // Each limit belongs to the band above it: 0.3299 is still level 1 and 0.33 is already level 2,
  // and likewise at 0.66.
  const std::vector<std::pair<float, int>> table = {{0.0f, 1},    {0.3299f, 1}, {0.33f, 2},
                                                    {0.6599f, 2}, {0.66f, 3},   {1.0f, 3}};
  for (const auto& [value, level] : table) {
    r.audio->SoundButtonClicked(value);
    r.audio->SetMusicVolume(value);
    EXPECT_EQ(r.game->Settings->SoundLevel, level) << value;
    EXPECT_EQ(r.game->Settings->MusicLevel, level) << value;
    EXPECT_FLOAT_EQ(r.game->Settings->MusicVolume, value);
  }
  // The last row left 1.0 in the save. SetVolume(0.5) leaves that volume alone, but the level
  // still drops to 2.
  r.audio->SetVolume(0.5f);  // applies without storing the volume
  EXPECT_FLOAT_EQ(r.game->Settings->SoundVolume, 1.0f);
  EXPECT_EQ(r.game->Settings->SoundLevel, 2);
}

TEST(AudioManager, UnknownNamesAreReportedByEveryCall) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  r.audio->Play("X");
  r.audio->PlayOneShot("X");
  r.audio->Pause("X");
  r.audio->Stop("X");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "Sound 'X' is not found."), 4);
  r.audio->ChangeSounds("X", "PopUp");  // a missing first name is passed over quietly
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 4);
  // The second name is played even though the first was not found.
  EXPECT_EQ(r.Log().Count("Play", "PopUp"), 1);
}

TEST(AudioManager, ClickGetsARandomPitchAndTheSavedVolume) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  // The pitch is random, so a single play could fall inside the range by luck; twenty make that
  // unlikely.
  for (int i = 0; i < 20; ++i) {
    r.audio->Play("Click");
    const auto& e = r.Log().Entries().back();
    EXPECT_GE(e.pitch, 0.9f);
    EXPECT_LE(e.pitch, 1.1f);
    // The saved 0.3, the sound's own 0.5 and a further factor of 0.8 give 0.12.
    EXPECT_FLOAT_EQ(e.volume, 0.3f * 0.5f * 0.8f);
  }
}

TEST(AudioManager, CurrencyFlightCompletionPlaysEvery011SecondsFromHalfTheFlight) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  // Fixes the flight at 1 s, which puts the first shot at half of it, 0.5 s.
  AudioManager::CurrencyFlyTotalMoveDuration = std::function<float()>([] { return 1.0f; });
  // At a quarter of the speed, delays counted in game time would be four times as long, and the
  // first shot would come at 2 s instead of 0.5 s.
  eng::Time::SetTimeScale(0.25f);  // the delays ignore the game speed
  r.Log().Clear();
  // The start is read from the log's unscaled clock, so that it can be compared with the entries'
  // times while the game is slowed.
  const double start = r.Log().UnscaledNow();
  r.audio->PlayFlyCurrencyCompletion(3);
  // A count of zero or less adds no shots, so exactly the three from the call above are expected.
  r.audio->PlayFlyCurrencyCompletion(0);
  r.audio->PlayFlyCurrencyCompletion(-2);
  w.Seconds(2);
  const auto shots = r.Log().ForClip("DiceRewardFly");
  ASSERT_EQ(shots.size(), 3u);
  // The shots follow 0.5 + 0.11 * i.
  const double expected[] = {0.5, 0.61, 0.72};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shots[i].action, "PlayOneShot");
    EXPECT_NEAR(shots[i].time - start, expected[i], 1.0 / 64) << i;
    EXPECT_FLOAT_EQ(shots[i].volume,
                    0.3f * 0.3f);  // source volume 1 x channel 0.3, scaled by SoundVolume 0.3
  }
}

TEST(AudioManager, SameNameTwiceOnlyTheFirstPlaysButBothHaveSources) {
  eng::testing::TestWorld w;
  Rig r;
  std::vector<Sound> extra = {MakeSound("Twin", 1.0f, 0.5f), MakeSound("Twin", 1.0f, 0.7f)};
  // The second twin gets a clip with another name; otherwise the log could not show which of the
  // two was played.
  extra[1].clip = std::make_shared<eng::AudioClip>("TwinSecond", 0.7f);
  Build(w, r, std::move(extra));
  r.audio->Play("Twin");
  EXPECT_EQ(r.Log().Count("Play", "Twin"), 1);
  EXPECT_EQ(r.Log().Count("Play", "TwinSecond"), 0);
  EXPECT_TRUE(r.audio->sounds[5].source);
  EXPECT_TRUE(r.audio->sounds[6].source);
  EXPECT_NE(r.audio->sounds[5].source.Get(), r.audio->sounds[6].source.Get());
}

TEST(AudioManager, SoundTwiceInARowWaitsTheClipLength) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r);
  r.Log().Clear();
  const double start = r.Log().UnscaledNow();
  r.audio->PlaySoundTwiceSequentially("PopUp");
  // An empty or unknown name is dropped without the error that Play() reports, as the last check
  // confirms.
  r.audio->PlaySoundTwiceSequentially("");
  r.audio->PlaySoundTwiceSequentially("Nothing");
  w.Seconds(1);
  const auto shots = r.Log().ForClip("PopUp");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0].time - start, 0.0, 1e-9);
  // The second play waits for the clip's length, which is the 0.5 s default of MakeSound().
  EXPECT_NEAR(shots[1].time - start, 0.5, 1.0 / 64 + 1e-9);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
}

TEST(AudioManager, BackgroundSwitchPausesTheThreeTracks) {
  eng::testing::TestWorld w;
  Rig r;
  // The default list has only two of the background tracks; the third is added so that all of them
  // can be paused.
  Build(w, r, {MakeSound("BackgroundSteal")});
  r.Log().Clear();
  r.audio->SwitchBgMusic("BackgroundRaid");
  EXPECT_EQ(r.Log().Count("Pause"), 3);
  // The track being switched to is among those paused, so its Play has to come last or it would be
  // silenced again.
  EXPECT_EQ(r.Log().Entries().back().action, "Play");
  EXPECT_EQ(r.Log().Entries().back().clip, "BackgroundRaid");
}

}  // namespace
