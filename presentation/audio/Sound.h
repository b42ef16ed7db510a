#pragma once
// One designer-listed sound: its clip and the name callers use. Names that
// contain "Background" belong to the music channel, all others to the sound
// channel.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Vorlund::Audio {

struct Sound {
  eng::AssetRef<eng::AudioClip> clip;
  std::string name;
  bool loop = false;
  float volume = 1.0f;  // multiplied by the channel volume
  float pitch = 1.0f;
  eng::Ref<eng::AudioSource> source;  // created at start-up, one per sound

  bool IsMusic() const { return name.find("Background") != std::string::npos; }
};

}  // namespace Vorlund::Audio
