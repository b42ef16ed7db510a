/*
 * Keeps a land tile's name, population, people icon and crown in step with the save. Enabling or
 * entering the map view refreshes all four, while the events refresh only the parts they concern.
 * The crown is the involved part: it shows a plain crown or the landlord's portrait, and on the
 * way it can clear a dead landlord from the record.
 */
#include "map/labels/LandTextHandler.h"

#include <algorithm>
#include <cctype>

#include "core/neighbours/ILandManager.h"
#include "core/neighbours/ILandOwner.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/portraits/IconGenerator.h"
#include "map/landlord/LandlordCharacter.h"
#include "map/lands/Land.h"

namespace {

std::string PlayerKingdomName() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Family || !game->Family->KingdomName) return {};
  std::string name = *game->Family->KingdomName;
  // Upper-cased byte by byte; the unsigned char parameter matters because toupper is undefined for
  // negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

}  // namespace

void LandTextHandler::OnCreate() {
  if (eng::SceneObject* crown = _crown.Get()) _crownImage = crown->GetComponent<eng::Image>();
  // A tile assigned beforehand is kept; only an empty reference falls back to the one on the same
  // object.
  if (!_myLand.Get()) _myLand = GetComponent<Land>();
}

void LandTextHandler::OnEnable() {
  if (!_subscribed) {
    _subscribed = true;
    if (Land* land = _myLand.Get()) land->OnLandChange.Add<&LandTextHandler::OnLandChange>(this);
    LandData::OnPopulationChanged->Add<&LandTextHandler::SetPopulationText>(this);
    ILandOwner::OnOwnerAssigned->Add<&LandTextHandler::SetCrown>(this);
  }
  // Outside the subscription check, so every enable also catches up on changes missed while
  // disabled.
  SetAllUI();
}

void LandTextHandler::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  if (Land* land = _myLand.Get()) land->OnLandChange.Remove<&LandTextHandler::OnLandChange>(this);
  LandData::OnPopulationChanged->Remove<&LandTextHandler::SetPopulationText>(this);
  ILandOwner::OnOwnerAssigned->Remove<&LandTextHandler::SetCrown>(this);
}

void LandTextHandler::OnStateChangeMapView() {
  SetAllUI();
}

// The population is left out here because it has its own event, OnPopulationChanged.
void LandTextHandler::OnLandChange() {
  SetText();
  SetCrown();
  SetIcon();
}

void LandTextHandler::SetAllUI() {
  SetText();
  SetPopulationText();
  SetCrown();
  SetIcon();
}

// The player's name comes from the save and is empty until one exists there; two other families
// have fixed names, and the rest use the shared display name.
std::string LandTextHandler::KingdomName(KingdomFamily family) {
  switch (family) {
    case KingdomFamily::DERADUR:
      return PlayerKingdomName();
    case KingdomFamily::FREE_LAND:
      return "FREE LAND";
    case KingdomFamily::DREADMIRE:
      return "DREADMIRE";
    default:
      return KingdomFamilyExtensions::GetDisplayName(family);
  }
}

void LandTextHandler::SetText() {
  const Land* land = _myLand.Get();
  if (!land) return;
  const std::string name = KingdomName(land->KingdomFamily());
  if (eng::TextLabel* label = _landText.Get()) label->SetText(name);
  if (eng::TextLabel* shadow = _landShadowText.Get()) shadow->SetText(name);
}

void LandTextHandler::SetPopulationText() {
  const Land* land = _myLand.Get();
  if (!land) return;
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return;
  // The record is looked up in the save by land id, so the label follows the map currently loaded.
  const save::Ptr<LandData> record = game->Map->GetSelectedLandData(land->LandID());
  if (!record) return;
  if (eng::TextLabel* label = _populationText.Get())
    label->SetText(Utility::FormatCash(record->GetPopulation()));
}

void LandTextHandler::SetIcon() {
  const Land* land = _myLand.Get();
  eng::Image* icon = _humanImage.Get();
  if (!land || !icon) return;
  icon->SetSprite(land->KingdomFamily() == KingdomFamily::DERADUR ? _friendIcon : _enemyIcon);
}

// The checks run in a fixed order: lands of others show no crown, a land without a landlord a
// plain one, then the central lands, then a dead landlord, and last the portrait. Each case
// returns, so moving one changes which picture wins.
void LandTextHandler::SetCrown() {
  Land* land = _myLand.Get();
  eng::SceneObject* crown = _crown.Get();
  if (!land || !crown) return;
  if (land->KingdomFamily() != KingdomFamily::DERADUR) {
    crown->SetActive(false);
    return;
  }
  crown->SetActive(true);
  const save::Ptr<LandData> record = land->GetLandData();
  if (!record || !record->LandOwner) {
    // The warning needs a record: a player land without one gets the plain crown alone.
    if (record) land->SetWarning();
    ShowPlainCrown();
    return;
  }
  const ILandManager* lands = ILandManager::Current();
  // Land 1 and the capital keep the plain crown whoever holds them. This stands before the death
  // check, so a dead landlord is not cleared from these lands here.
  const bool central = land->LandID() == 1 || (lands && land->LandID() == lands->CAPITAL_ID());
  if (central) {
    ShowPlainCrown();
    return;
  }
  const save::Ptr<NodeData>& owner = record->LandOwner;
  if (owner->Character && owner->Character->IsDead) {
    // The owner variable refers to the record's own field, so it must not be read after this call.
    record->SetLandOwner(nullptr);
    land->SetWarning();
    ShowPlainCrown();
    return;
  }
  const Character* figure = FindLandlordCharacter(owner);
  const IconGenerator* portraits = IconGenerator::RegisteredInstance();
  const IconGenerator::IconRef set =
      figure && portraits ? portraits->GetIconByIndex(figure->IconIndex, figure->IsMale) : nullptr;
  // With a landlord but no matching character the crown is hidden. A character without a portrait
  // set still goes on, with an empty picture.
  if (!figure) {
    crown->SetActive(false);
    return;
  }
  ShowCrown(set ? (figure->AgeClass == AgeClass::OLD ? set->OldSprite : set->AdultSprite) : nullptr,
            kPortraitCrownHeight, kPortraitCrownScale);
}

void LandTextHandler::ShowPlainCrown() {
  ShowCrown(_crownSprite, kPlainCrownHeight, 1);
}

// Sets picture, height and scale together, because the plain crown and the portrait differ in all
// three and each must undo the other's values.
void LandTextHandler::ShowCrown(const eng::AssetRef<eng::Sprite>& picture, float height, float scale) {
  eng::SceneObject* crown = _crown.Get();
  if (!crown) return;
  if (eng::Image* image = _crownImage.Get()) image->SetSprite(picture);
  eng::Transform& t = crown->GetTransform();
  const eng::Vec3 at = t.LocalPosition();
  // Only the height is replaced; x and z keep the values they had.
  t.SetLocalPosition({at.x, height, at.z});
  t.SetLocalScale({scale, scale, scale});
}
