#pragma once
// The castle page of one player land, as far as the landlord slot needs it:
// opening it hands the slot the land chosen on the map's land panel (when
// there is one) and shows the page, which enables the slot; closing hides it.
// While the map has no land panel of its own, a tap on a player land opens
// the page for that land.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class LandOwner;
class Land;
class RVTimerMainCastle;

class MainCastleUI : public Singleton<MainCastleUI> {
 public:
  eng::Ref<LandOwner> selectedLandOwner;
  // The page object shown while the page is open.
  eng::Ref<eng::SceneObject> pageObject;
  // The rewarded landlord's countdown, shown while the page's land has one.
  eng::Ref<RVTimerMainCastle> rvTimerMainCastle;

  void OnCreate() override;
  void OnDestroy() override;

  // The map panel's selected land, then the page.
  void Open();
  // That land, then the page.
  void Open(Land& land);
  void Close();
  // A tap on a land tile while the map has no land panel to route it: a
  // player land opens its page.
  void OnLandTapped(Land& land);
  bool IsOpen() const;
  void RefreshRewardedTimer();
};
