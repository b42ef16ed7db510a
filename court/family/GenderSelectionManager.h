#pragma once
// Opens the first-run choice between a king and a queen when the save has no
// family yet; the choice itself starts the dynasty.
#include "core/singleton/Singleton.h"

class GenderSelectionManager : public Singleton<GenderSelectionManager> {
 public:
  // The choice panel is not in the game yet: a new game waits without a family.
  void OpenGenderSelectionCanvas() {}
  void CloseGenderSelectionCanvas() {}
};
