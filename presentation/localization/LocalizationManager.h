#pragma once
// Applies the stored language (default English) when the game scene is
// created, without storing anything.
#include "core/singleton/Singleton.h"

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  void OnCreate() override;
};
