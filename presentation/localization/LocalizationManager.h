#pragma once
// Applies the stored language (default English) when the game scene is
// created, without storing anything.
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class LocalizationManager : public eng::Component {
 public:
  static LocalizationManager* Instance() { return instance_.Get().Get(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline eng::ProcessStatic<eng::Ref<LocalizationManager>> instance_{};
};
