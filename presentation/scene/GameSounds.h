#pragma once
// The sound list of the game scene: every name the game plays, each with its
// clip. Names containing "Background" are the looping music; the clips carry
// no samples in this build, only a length.
#include <vector>

#include "presentation/audio/Sound.h"

namespace GameSounds {

inline constexpr float kMusicLength = 120.0f;
inline constexpr float kEffectLength = 1.0f;

// "Background", "BackgroundRaid", "BackgroundSteal", "Click", "PopUp", ...
std::vector<Vorlund::Audio::Sound> List();

}  // namespace GameSounds
