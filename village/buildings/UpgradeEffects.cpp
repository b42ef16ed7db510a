/*
 * Starts the particle systems that still exist, then the two sounds if wanted; empty references
 * and an absent audio manager are passed over silently.
 */
#include "village/buildings/UpgradeEffects.h"

#include "presentation/audio/AudioManager.h"

void PlayUpgradeEffects(const std::vector<eng::Ref<eng::ParticleSystem>>& particles, bool withSounds) {
  for (const eng::Ref<eng::ParticleSystem>& ref : particles)
    if (eng::ParticleSystem* p = ref.Get()) p->Play();
  if (!withSounds) return;
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) {
    audio->PlayOneShot("upgradebuilding");
    audio->PlayOneShot("upgradebuilding2");
  }
}
