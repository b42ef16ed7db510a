/*
 * Fills the castle panel for a land and, as a separate step, shows or hides it. OnCreate turns the
 * configured backgrounds into a lookup table that InitPanel reads. The landlord events pass no
 * land, so their listener asks LandCanvasHandler for the selected one and updates just the marker.
 * Widgets that are not set are skipped, while a null land or a missing background is logged.
 */
#include "map/panel/LandPanelHandler.h"

#include <fmt/format.h>

#include <string>

#include "core/neighbours/IMissionManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tw.h"
#include "map/castle/InfoControllerUI.h"
#include "map/castle/PanelUI.h"
#include "map/landlord/LandOwner.h"
#include "map/lands/Land.h"
#include "map/lands/LandCityVisualUI.h"
#include "map/panel/LandCanvasHandler.h"
#include "map/panel/LandPanelTutorialHandler.h"
#include "presentation/hud/ResourcePanelHandler.h"

void LandPanelHandler::OnCreate() {
  Singleton<LandPanelHandler>::OnCreate();
  if (IsDuplicate()) return;
  for (const LandBackground& entry : _landBackgrounds)
    _backgroundMap.try_emplace(entry.landType, entry.BackgroundSprite);
}

void LandPanelHandler::OnEnable() {
  LandOwner::OnLandOwnerAssigned->Add<&LandPanelHandler::OnLandOwnerAssigned>(this);
  LandOwner::OnRVLandOwnerAssigned->Add<&LandPanelHandler::OnLandOwnerAssigned>(this);
}

void LandPanelHandler::OnDisable() {
  LandOwner::OnLandOwnerAssigned->Remove<&LandPanelHandler::OnLandOwnerAssigned>(this);
  LandOwner::OnRVLandOwnerAssigned->Remove<&LandPanelHandler::OnLandOwnerAssigned>(this);
}

void LandPanelHandler::InitPanel(Land* land) {
  if (!land) {
    eng::Log::Error("InitPanel was called with a null land.", this);
    return;
  }
  if (::PanelUI* page = PanelUI.Get()) {
    page->LandID = land->LandID();
    page->SetLandData();
  }
  SetMarker(*land);
  const save::Ptr<LandData> record = land->GetLandData();
  // A land without a record is drawn as a village.
  const LandType type = record ? record->LandType : LandType::Village;
  const auto it = _backgroundMap.find(type);
  eng::AssetRef<eng::Sprite> background = it != _backgroundMap.end() ? it->second : nullptr;
  // An unlisted type and a listed one with an empty sprite both end here. After the log the image
  // still gets the null sprite, so the previous land's background does not linger.
  if (!background) {
    // An empty type name falls back to the enum's number, so the log still tells which value had
    // no background.
    const std::string name =
        *LandTypeName(type) ? LandTypeName(type) : std::to_string(static_cast<int>(type));
    eng::Log::Error(
        fmt::format("No background sprite found for LandType: {0}. Please define it in the LandPanelHandler.",
                    name),
        this);
  }
  if (eng::Image* image = _mainCastleBg.Get()) image->SetSprite(background);
}

void LandPanelHandler::InitInfoControllerUI(Land* land) {
  if (!land) {
    eng::Log::Error("InitPanel was called with a null land.", this);
    return;
  }
  if (::InfoControllerUI* info = InfoControllerUI.Get()) info->Init(*land);
}

void LandPanelHandler::SetMarker(const Land& land) {
  eng::SceneObject* marker = _warningObject.Get();
  const save::Ptr<LandData> record = land.GetLandData();
  // Shown just when the record exists and neither kind of landlord is set; a land without a record
  // hides the marker.
  if (marker) marker->SetActive(record && !record->hasRVLandLord && !record->LandOwner);
}

void LandPanelHandler::OnLandOwnerAssigned() {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  if (!land) {
    eng::Log::Error("OnLandOwnerAssigned called with a null selected land.", this);
    return;
  }
  SetMarker(*land);
}

void LandPanelHandler::ActivateMainCastle(bool isActive) {
  eng::SceneObject* panel = _mainCastleObject.Get();
  // Leaving before the sorting orders change keeps the mission card and the resource bar from
  // being raised for a panel that does not exist.
  if (!panel) return;
  IMissionManager* missions = IMissionManager::Current();
  ::ResourcePanelHandler* resources = ResourcePanelHandler.Get();
  if (isActive) {
    if (missions) missions->IncreaseSortingOrder();
    if (resources) resources->ResourceOrderIncrease();
  } else {
    if (missions) missions->DecreaseSortingOrder();
    if (resources) resources->ResourceOrderDecrease();
  }
  // The reference is copied into the timer, so the card is looked up when the 0.25 s are over and
  // skipped if Get gives null by then. Unscaled time keeps the delay independent of the game's
  // time scale.
  const eng::Ref<LandPanelTutorialHandler> card = PanelTutorialHandler;
  eng::tw::After(
      *this, kTutorialDelay,
      [card] {
        if (LandPanelTutorialHandler* tutorial = card.Get()) tutorial->TryActivateTutorial();
      },
      eng::TimeMode::Unscaled);
  panel->SetActive(isActive);
  // Closing goes on from here: the selected land's city is redrawn once the panel has been
  // switched off.
  if (isActive) return;
  if (const LandCanvasHandler* lands = LandCanvasHandler::RegisteredInstance())
    if (Land* land = lands->GetSelectedLand())
      if (LandCityVisualUI* city = land->GetComponent<LandCityVisualUI>()) city->RefreshVisuals(true);
}

bool LandPanelHandler::IsMainCastleActive() const {
  const eng::SceneObject* panel = _mainCastleObject.Get();
  return panel && panel->ActiveInHierarchy();
}
