/*
 * Sets a done flag once the general quality component exists, changing no settings.
 */
#include "presentation/quality/QualitySettingsIos.h"

#include "presentation/quality/QualitySettingsGeneral.h"

void QualitySettingsIos::OnUpdate() {
  if (!_isSetted && QualitySettingsGeneral::Instance()) _isSetted = true;
}
