#pragma once
// Plays every sound and the background music by name. Each listed sound gets
// its own audio source on the manager's object. The sound and music channels
// each have a volume slider, an on/off state and a saved level (1 below 0.33,
// 2 below 0.66, else 3) in the save's settings.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/singleton/Singleton.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "presentation/audio/Sound.h"

namespace Vorlund::Audio {

class AudioManager : public Singleton<AudioManager> {
 public:
  std::vector<Sound> sounds;

  eng::Ref<eng::Slider> _soundSlider;
  eng::Ref<eng::Slider> _musicSlider;
  eng::Ref<eng::Image> _soundSliderHandle;
  eng::Ref<eng::Image> _soundSliderFill;
  eng::Ref<eng::Image> _musicSliderHandle;
  eng::Ref<eng::Image> _musicSliderFill;
  eng::AssetRef<eng::Sprite> _soundSliderHandleOn;
  eng::AssetRef<eng::Sprite> _soundSliderHandleOff;
  eng::AssetRef<eng::Sprite> _soundSliderFillOn;
  eng::AssetRef<eng::Sprite> _soundSliderFillOff;

  // The flying-currency animation's total move time (its animator installs
  // it); unset reads that animator's default, 0.75 s.
  static inline SceneHook<float()> CurrencyFlyTotalMoveDuration{"AudioManager.CurrencyFlyTotalMoveDuration",
                                                                SceneHookScope::Process};
  static constexpr float kDefaultCurrencyFlyDuration = 0.75f;
  static constexpr float kCurrencyArrivalSpacing = 0.11f;

  // Unless its channel is off. "Click" gets a random pitch in [0.9, 1.1] and
  // the volume SoundVolume x its volume x 0.8 first.
  void Play(const std::string& name);
  // The clip once more over whatever the source plays, scaled by the saved
  // channel volume; unless its channel is off.
  void PlayOneShot(const std::string& name);
  // Unless its channel is off.
  void Pause(const std::string& name);
  // Unless the sound channel is off (for music names too).
  void Stop(const std::string& name);
  // Pauses the first when it exists (no gate, no message), then plays the second.
  void ChangeSounds(const std::string& soundToPause, const std::string& soundToPlay);
  void SwitchBgMusic(const std::string& key);
  void StopAllBgMusic();
  // The landing sound of flying icons: `amount` one-shots of "DiceRewardFly",
  // the first after half the flight, then every 0.11 s, in unscaled time.
  void PlayFlyCurrencyCompletion(int amount);
  // Plays the sound, waits its clip's length (game time) and plays it again.
  void PlaySoundTwiceSequentially(const std::string& name);

  // The sound slider's change: stores SoundVolume and Sounds, then applies it.
  void SoundButtonClicked(float sliderValue);
  // Applies the sound volume without storing it.
  void SetVolume(float volume);
  // The music slider's change: stores MusicVolume, then applies it.
  void SetMusicVolume(float volume);

  bool IsSoundOn() const { return _isSoundOn; }
  bool IsMusicOn() const { return _isMusicOn; }
  // The sound reachable by the name, or null.
  const Sound* Find(const std::string& name) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  Sound* Lookup(const std::string& name, bool report);
  bool ChannelOn(const Sound& sound) const { return sound.IsMusic() ? _isMusicOn : _isSoundOn; }
  void ApplyChannel(bool music, float volume);
  void RefreshSprites();
  eng::Routine TwiceRoutine(std::string name);

  std::map<std::string, std::size_t> _soundDictionary;  // name -> index in sounds (the first wins)
  bool _isSoundOn = true;
  bool _isMusicOn = true;
};

}  // namespace Vorlund::Audio
