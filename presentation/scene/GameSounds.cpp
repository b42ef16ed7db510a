/*
 * Builds a fresh vector of sounds from a fixed name table, giving each its own clip and letting
 * the name alone decide length and looping.
 */
#include "presentation/scene/GameSounds.h"

#include <memory>
#include <string>

namespace GameSounds {

std::vector<Vorlund::Audio::Sound> List() {
  static constexpr const char* kNames[] = {
      "Background",      "BackgroundRaid",   "BackgroundSteal", "Click",          "PopUp",
      "LandTaken",       "CannonTravel",     "RaidShield",      "RaidSuccess",    "StealDig",
      "DiceButtonPress", "DiceImpact",       "TileMovement",    "TileCoin",       "TileCoinx2",
      "TileCoinx3",      "TileDice",         "TileShield",      "DicePopulation", "DiceRewardFly",
      "upgradebuilding", "upgradebuilding2", "Button1",
  };
  std::vector<Vorlund::Audio::Sound> sounds;
  for (const char* name : kNames) {
    Vorlund::Audio::Sound s;
    s.name = name;
    // Needs the name set above: "BackgroundRaid" gives a looping clip of length 120, "Click" one
    // of length 1 that plays once.
    const bool music = s.IsMusic();
    s.clip = std::make_shared<eng::AudioClip>(name, music ? kMusicLength : kEffectLength);
    s.loop = music;
    sounds.push_back(std::move(s));
  }
  return sounds;
}

}  // namespace GameSounds
