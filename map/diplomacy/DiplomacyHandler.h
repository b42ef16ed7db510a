#pragma once
// The diplomacy section of the selected-land panel, as far as the panel
// reaches it so far: the panel forwards its diplomacy button, the options
// and the vassal button here. The option list and its outcomes come with
// the diplomacy page; until then the forwarded taps change nothing.
#include "engine/scene/Component.h"

class DiplomacyHandler : public eng::Component {
 public:
  void OnDiplomacyButtonPressed() {}
  void OnDiplomacyOptionClicked(int /*option*/) {}
  void VassalButton() {}
};
