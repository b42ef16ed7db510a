/*
 * Plays the click sound, or nothing without a registered audio manager.
 */
#include "village/buildings/ClickSound.h"

#include "presentation/audio/AudioManager.h"

void PlayClickSound() {
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("Click");
}
