#pragma once
// The own-land panel: a tap on one of the player's lands opens the castle
// page of that land in a frame whose background shows the land's type, with
// a marker while the land has no landlord and a one-time tutorial card; the
// mission card and the resource bar are raised above it while it shows.
#include <map>
#include <vector>

#include "core/save/LandType.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

class InfoControllerUI;
class Land;
class LandPanelTutorialHandler;
class PanelUI;
class ResourcePanelHandler;

struct LandBackground {
  LandType landType = LandType::Village;
  eng::AssetRef<eng::Sprite> BackgroundSprite;
};

class LandPanelHandler : public Singleton<LandPanelHandler> {
 public:
  static constexpr float kTutorialDelay = 0.25f;

  eng::Ref<eng::SceneObject> _mainCastleObject;
  eng::Ref<eng::Image> _mainCastleBg;
  eng::Ref<eng::SceneObject> _warningObject;
  eng::Ref<::PanelUI> PanelUI;
  eng::Ref<::InfoControllerUI> InfoControllerUI;
  eng::Ref<LandPanelTutorialHandler> PanelTutorialHandler;
  eng::Ref<::ResourcePanelHandler> ResourcePanelHandler;
  std::vector<LandBackground> _landBackgrounds;

  // Registers and builds the background table (the first entry of a type wins).
  void OnCreate() override;
  // Follows the landlord postings while enabled.
  void OnEnable() override;
  void OnDisable() override;

  // The castle page shows the land, with its marker and background.
  void InitPanel(Land* land);
  void InitInfoControllerUI(Land* land);
  // Shows or hides the panel (when there is one).
  void ActivateMainCastle(bool isActive);
  bool IsMainCastleActive() const;

 private:
  void SetMarker(const Land& land);
  void OnLandOwnerAssigned();

  std::map<LandType, eng::AssetRef<eng::Sprite>> _backgroundMap;
};
