#pragma once
// The win-chance figure on a rival's tile, when the land manager shows it:
// the player's people against the people of the land's kingdom, refreshed
// when the label shows and after every closed decision card.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class Land;

class LandWinTextHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _winText;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shown with P / (P + E) to two decimals ("0.00" when P + E is 0 or less)
  // on lands of a kingdom other than the player's and the free lands while
  // IsWinTextActive is set; hidden otherwise.
  void SetText();
  // The figure for those totals.
  static std::string WinChanceText(double player, double enemy);

 private:
  eng::Ref<Land> _myLand;
  bool _subscribed = false;
};
