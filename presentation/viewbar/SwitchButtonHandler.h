#pragma once
// The view-switch button of a teaser card: SwitchedActivated is set when the
// player used it, so that the view it leads to does not bring its next card
// forward because of a notification dot (the decision engine clears it on
// entering the family or map view).
#include "engine/core/ProcessStatic.h"

class SwitchButtonHandler {
 public:
  static inline eng::ProcessStatic<bool> SwitchedActivated{false};
};
