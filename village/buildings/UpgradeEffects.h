#pragma once
// What a building's finished change shows and sounds: its particle effects,
// and the one-shot sounds "upgradebuilding" and "upgradebuilding2".
#include <vector>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

void PlayUpgradeEffects(const std::vector<eng::Ref<eng::ParticleSystem>>& particles, bool withSounds);
