#include "presentation/quality/QualitySettingsIos.h"

#include "engine/scene/SceneFunctions.h"
#include "presentation/quality/QualitySettingsGeneral.h"

QualitySettingsIos* QualitySettingsIos::Instance() {
  return instance_->Get();
}

void QualitySettingsIos::OnCreate() {
  if (QualitySettingsIos* current = Instance(); current && current != this) {
    eng::Destroy(Owner());
    return;
  }
  instance_ = eng::Ref<QualitySettingsIos>(this);
}

void QualitySettingsIos::OnDestroy() {
  if (instance_->Get() == this) instance_->Reset();
}

void QualitySettingsIos::OnUpdate() {
  if (!_isSetted && QualitySettingsGeneral::Instance()) _isSetted = true;
}
