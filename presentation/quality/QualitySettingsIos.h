#pragma once
// The iOS side of the device quality: iOS devices are not sorted into tiers;
// the general component's shadows and normal quality level stay. It only
// marks, once the general component is there, that the setup is done.
#include "core/singleton/SoleInstance.h"

class QualitySettingsIos : public SoleInstance<QualitySettingsIos> {
 public:
  bool _isSetted = false;

  void QualitySettingsOnEnable() {}

  void OnUpdate() override;
};
