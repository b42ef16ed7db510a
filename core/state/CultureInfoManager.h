#pragma once
// Fixes the number culture of the whole process to en-US (a point as the
// decimal separator), whatever the device's own culture, in its creation step.
#include <string>

#include "engine/scene/Component.h"

class CultureInfoManager : public eng::Component {
 public:
  void OnCreate() override;

  // Sets the process's default culture and user-interface culture to "en-US":
  // the C and C++ global locales become the classic one, whose numbers use a
  // point and no digit grouping.
  static void ApplyProcessCulture();
  // The culture name set for the process ("" before ApplyProcessCulture).
  static std::string CurrentCultureName();
};
