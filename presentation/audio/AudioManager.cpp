/*
 * Maps sound names to audio sources and keeps two channels, sound and music, in step with the
 * sliders and the saved settings. OnCreate builds the sources and the name index, and OnStart then
 * applies the volumes and starts the background music. Playback by name goes through Lookup and
 * the channel's on/off flag. Slider changes end in ApplyChannel, which sets the flag, the source
 * volumes, the saved level and the sprites together.
 */
#include "presentation/audio/AudioManager.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

namespace Vorlund::Audio {

namespace {

// Null until game data with settings exists; callers then fall back to a volume of 0.3 or skip the
// saving.
SettingsData* Settings() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Settings.get() : nullptr;
}

// A bound belongs to the higher level: 0.33 gives 2 and 0.66 gives 3. Zero gives 1, so the level
// alone does not tell that a channel is off.
int LevelOf(float volume) {
  if (volume < 0.33f) return 1;
  if (volume < 0.66f) return 2;
  return 3;
}

void SetSprite(const eng::Ref<eng::Image>& image, const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

void AudioManager::OnCreate() {
  Singleton<AudioManager>::OnCreate();
  if (IsDuplicate()) return;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    Sound& s = sounds[i];
    auto& source = Owner().AddComponent<eng::AudioSource>();
    source.SetClip(s.clip);
    source.SetVolume(s.volume);
    source.SetPitch(s.pitch);
    source.SetLoop(s.loop);
    s.source = eng::Ref<eng::AudioSource>(source);
    // The index is stored, so the order of sounds must not change afterwards. A later entry with a
    // name already taken still gets a source and follows the channel volume, but cannot be reached
    // by name.
    _soundDictionary.emplace(s.name, i);
  }
}

void AudioManager::OnStart() {
  if (IsDuplicate()) return;
  const SettingsData* settings = Settings();
  const float soundVolume = settings ? settings->SoundVolume : 0.3f;
  const float musicVolume = settings ? settings->MusicVolume : 0.3f;
  if (eng::Slider* slider = _soundSlider.Get()) slider->SetValue(soundVolume);
  if (eng::Slider* slider = _musicSlider.Get()) slider->SetValue(musicVolume);
  // The value is read back from the slider, so what is applied matches what the slider holds.
  SetVolume(_soundSlider ? _soundSlider->Value() : soundVolume);
  // Called directly instead of through SetMusicVolume, which would also write MusicVolume to the
  // save.
  ApplyChannel(true, _musicSlider ? _musicSlider->Value() : musicVolume);
  // Comes after both channels are applied, because Play checks the flag: with a music volume of 0
  // the background does not start.
  Play("Background");
}

const Sound* AudioManager::Find(const std::string& name) const {
  const auto it = _soundDictionary.find(name);
  return it == _soundDictionary.end() ? nullptr : &sounds[it->second];
}

Sound* AudioManager::Lookup(const std::string& name, bool report) {
  const auto it = _soundDictionary.find(name);
  if (it != _soundDictionary.end()) return &sounds[it->second];
  if (report) eng::Log::Error("Sound '" + name + "' is not found.", this);
  return nullptr;
}

void AudioManager::Play(const std::string& name) {
  Sound* s = Lookup(name, true);
  if (!s || !ChannelOn(*s)) return;
  eng::AudioSource* source = s->source.Get();
  if (!source) return;
  if (name == "Click") {
    source->SetPitch(eng::Random::Range(0.9f, 1.1f));
    const SettingsData* settings = Settings();
    // With SoundVolume 0.5 and a sound volume of 1 this gives 0.4. It is worked out anew on each
    // click and replaces what ApplyChannel had set.
    source->SetVolume((settings ? settings->SoundVolume : 0.3f) * s->volume * 0.8f);
  }
  source->Play();
}

void AudioManager::PlayOneShot(const std::string& name) {
  Sound* s = Lookup(name, true);
  if (!s || !ChannelOn(*s)) return;
  eng::AudioSource* source = s->source.Get();
  if (!source) return;
  const SettingsData* settings = Settings();
  const float scale = settings ? (s->IsMusic() ? settings->MusicVolume : settings->SoundVolume) : 0.3f;
  source->PlayOneShot(s->clip, scale);
  eng::Log::Info(name + " is played", this);
}

void AudioManager::Pause(const std::string& name) {
  Sound* s = Lookup(name, true);
  if (!s || !ChannelOn(*s)) return;
  if (eng::AudioSource* source = s->source.Get()) source->Pause();
}

void AudioManager::Stop(const std::string& name) {
  Sound* s = Lookup(name, true);
  if (!s || !_isSoundOn) return;
  if (eng::AudioSource* source = s->source.Get()) source->Stop();
}

void AudioManager::ChangeSounds(const std::string& soundToPause, const std::string& soundToPlay) {
  if (Sound* s = Lookup(soundToPause, false)) {
    if (eng::AudioSource* source = s->source.Get()) source->Pause();
  }
  Play(soundToPlay);
}

void AudioManager::SwitchBgMusic(const std::string& key) {
  StopAllBgMusic();
  Play(key);
}

// The tracks are paused, not stopped. Each goes through Pause, so a name that is not listed logs
// an error, and with the music channel off none is touched.
void AudioManager::StopAllBgMusic() {
  Pause("Background");
  Pause("BackgroundRaid");
  Pause("BackgroundSteal");
}

void AudioManager::PlayFlyCurrencyCompletion(int amount) {
  if (amount <= 0) return;
  const auto& source = CurrencyFlyTotalMoveDuration.Get();
  // With the default 0.75 s the first sound comes at 0.375 s, and an amount of 3 adds 0.485 s and
  // 0.595 s.
  const float half = (source ? source() : kDefaultCurrencyFlyDuration) * 0.5f;
  for (int i = 0; i < amount; ++i) {
    eng::tw::After(
        *this, half + static_cast<float>(i) * kCurrencyArrivalSpacing,
        [this] { PlayOneShot("DiceRewardFly"); }, eng::TimeMode::Unscaled);
  }
}

void AudioManager::PlaySoundTwiceSequentially(const std::string& name) {
  if (name.empty()) return;
  StartRoutine(TwiceRoutine(name));
}

// The name is taken by value because the routine outlives the caller's string while it waits. Find
// keeps an unlisted name silent, and a sound without a clip gives a wait of 0. The second
// PlayOneShot checks the channel again, so switching it off in between mutes the repeat.
eng::Routine AudioManager::TwiceRoutine(std::string name) {
  const Sound* s = Find(name);
  if (!s) co_return;
  const double length = s->clip ? s->clip->Length() : 0.0;
  PlayOneShot(name);
  co_await eng::WaitSeconds(length);
  PlayOneShot(name);
}

void AudioManager::SoundButtonClicked(float sliderValue) {
  if (SettingsData* settings = Settings()) {
    settings->SoundVolume = sliderValue;
    settings->Sounds = sliderValue > 0;
  }
  SetVolume(sliderValue);
}

void AudioManager::SetVolume(float volume) {
  ApplyChannel(false, volume);
}

void AudioManager::SetMusicVolume(float volume) {
  if (SettingsData* settings = Settings()) settings->MusicVolume = volume;
  ApplyChannel(true, volume);
}

// A sound of volume 0.5 on a channel at 0.6 plays at 0.3, and the saved level becomes 2. A volume
// of 0 switches the channel off. Without settings everything but the level is still applied.
void AudioManager::ApplyChannel(bool music, float volume) {
  (music ? _isMusicOn : _isSoundOn) = volume > 0;
  for (Sound& s : sounds) {
    if (s.IsMusic() != music) continue;
    if (eng::AudioSource* source = s.source.Get()) source->SetVolume(s.volume * volume);
  }
  if (SettingsData* settings = Settings())
    (music ? settings->MusicLevel : settings->SoundLevel) = LevelOf(volume);
  RefreshSprites();
}

void AudioManager::RefreshSprites() {
  SetSprite(_soundSliderHandle, _isSoundOn ? _soundSliderHandleOn : _soundSliderHandleOff);
  SetSprite(_soundSliderFill, _isSoundOn ? _soundSliderFillOn : _soundSliderFillOff);
  SetSprite(_musicSliderHandle, _isMusicOn ? _soundSliderHandleOn : _soundSliderHandleOff);
  SetSprite(_musicSliderFill, _isMusicOn ? _soundSliderFillOn : _soundSliderFillOff);
}

}  // namespace Vorlund::Audio
