#pragma once
// A sound source on a scene object. Nothing is heard in this build: every call
// is appended to the engine's AudioLog, and IsPlaying follows the clip length
// in unscaled time (a looping source plays until stopped).
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  AssetRef<AudioClip> Clip() const { return clip_; }
  void SetClip(AssetRef<AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  float Pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1);
  bool IsPlaying() const;
  // Seconds into the clip (unscaled).
  float Time() const;

 private:
  void Record(const std::string& action, const AudioClip* clip, float volume) const;
  double Now() const;

  AssetRef<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double segmentStart_ = 0;  // unscaled time the current playing stretch began
  double playedBefore_ = 0;  // seconds played before the last pause
};

}  // namespace eng
