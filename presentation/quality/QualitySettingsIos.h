#pragma once
// The iOS side of the device quality: iOS devices are not sorted into tiers;
// the general component's shadows and normal quality level stay. It only
// marks, once the general component is there, that the setup is done.
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class QualitySettingsIos : public eng::Component {
 public:
  static QualitySettingsIos* Instance();

  bool _isSetted = false;

  void QualitySettingsOnEnable() {}

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline eng::ProcessStatic<eng::Ref<QualitySettingsIos>> instance_{};
};
