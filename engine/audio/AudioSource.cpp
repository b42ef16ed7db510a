/*
 * Models playback by clock arithmetic alone: finished stretches add up in playedBefore_, and the
 * running one is measured from segmentStart_ on the log's unscaled clock. Each control call is
 * logged first, even when it then changes nothing.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace eng {

double AudioSource::Now() const {
  return Service<AudioLog>::Get().UnscaledNow();
}

void AudioSource::Record(const std::string& action, const AudioClip* clip, float volume) const {
  Service<AudioLog>::Get().Record(Owner().Name(), clip ? clip->Name() : std::string{}, action, volume,
                                  pitch_);
}

void AudioSource::Play() {
  Record("Play", clip_.get(), volume_);
  playing_ = clip_ != nullptr;
  paused_ = false;
  playedBefore_ = 0;
  segmentStart_ = Now();
}

void AudioSource::Pause() {
  Record("Pause", clip_.get(), volume_);
  // A clip that has run out is left alone as well.
  if (!IsPlaying()) return;
  playedBefore_ += Now() - segmentStart_;
  paused_ = true;
}

void AudioSource::UnPause() {
  Record("UnPause", clip_.get(), volume_);
  if (!playing_ || !paused_) return;
  paused_ = false;
  segmentStart_ = Now();
}

void AudioSource::Stop() {
  Record("Stop", clip_.get(), volume_);
  playing_ = paused_ = false;
  playedBefore_ = 0;
}

// Only logs, so the source's own playback goes on undisturbed.
void AudioSource::PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale) {
  Record("PlayOneShot", clip.get(), volume_ * volumeScale);
}

float AudioSource::Time() const {
  if (!playing_ || !clip_) return 0;
  // Played at 10, paused at 12 and resumed at 20, it reads 2 + 1 = 3 at 21.
  double t = playedBefore_ + (paused_ ? 0 : Now() - segmentStart_);
  if (loop_ && clip_->Length() > 0) t = std::fmod(t, static_cast<double>(clip_->Length()));
  return static_cast<float>(t);
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  if (loop_) return true;
  // playing_ stays set when a clip runs out, so the end is worked out here. The small margin
  // absorbs rounding in the summed times.
  return playedBefore_ + (Now() - segmentStart_) < clip_->Length() - 1e-6;
}

}  // namespace eng
