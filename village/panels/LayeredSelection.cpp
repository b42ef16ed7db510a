/*
 * Carries a chosen layer index to everything in the panel that depends on it. OnButtonClick stores
 * the index in the building manager and in SavedIndex, hands it to the upgrade buttons and the
 * lock, then refreshes the title, marker and rewarded object from SavedIndex. OnEnable runs the
 * same path with the saved index. Between taps, the shared OnUpgrade event rechecks the rewarded
 * object after a hire.
 */
#include "village/panels/LayeredSelection.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/IHireCartCaps.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "engine/core/CompatFormat.h"
#include "engine/log/Log.h"
#include "presentation/localization/TextManager.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/panels/PrestigeLockHandler.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

namespace {

// The shown name of a layer: one of the movers' words, or the name itself
// with its underscores removed.
std::string LayerTitle(std::string name) {
  // Removing the underscores first lets "Hand_Cart" match "HandCart" below.
  name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
  const TextManager* words = TextManager::RegisteredInstance();
  if (!words) return name;
  // A pointer to member picks which text of the manager to read. Layer name and field can differ:
  // HandCart takes Cart and HorseCart takes CoveredCart. An unknown name or an unset text falls
  // back to the stripped name.
  const eng::AssetRef<TextSO> TextManager::*field = nullptr;
  if (name == "HandCart") field = &TextManager::Cart;
  if (name == "BarrowCart") field = &TextManager::BarrowCart;
  if (name == "HorseCart") field = &TextManager::CoveredCart;
  if (name == "CoveredWagon") field = &TextManager::CoveredWagon;
  if (name == "ReinforcedWagon") field = &TextManager::ReinforcedWagon;
  if (name == "Farmer") field = &TextManager::Farmer;
  if (name == "Rancher") field = &TextManager::Rancher;
  if (name == "Agriculturist") field = &TextManager::Agriculturist;
  if (!field) return name;
  const TextSO* text = (words->*field).get();
  return text ? text->Text : name;
}

bool InRange(int index, std::size_t size) {
  // A negative index is rejected before the cast, which would turn -1 into a huge unsigned number.
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

UpgradeableBuilding* LayeredSelection::Selected() {
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  return manager ? manager->Selected() : nullptr;
}

void LayeredSelection::OnEnable() {
  // The manager's SelectedIndex is shared with other panels and may hold their layer by now, so
  // opening writes this row's own choice back.
  OnButtonClick(SavedIndex);
}

void LayeredSelection::OnStart() {
  SetTonText();
  BaseUpgradeButton::OnUpgrade->Add<&LayeredSelection::OnUpgrade>(this);
}

void LayeredSelection::OnDestroy() {
  BaseUpgradeButton::OnUpgrade->Remove<&LayeredSelection::OnUpgrade>(this);
}

void LayeredSelection::OnButtonClick(int childIndex) {
  if (childIndex < 0) return;
  // Both copies of the index are set before the calls below, since the Update methods read
  // SavedIndex and OnUpgrade compares the two.
  if (BuildingManager* manager = BuildingManager::RegisteredInstance()) manager->SelectedIndex = childIndex;
  SavedIndex = childIndex;
  if (UpgradeHireWorker* hire = UpgradeWorker.Get()) hire->OnLayerChange(childIndex);
  if (UpgradeEarningUp* earning = UpgradeEarning.Get()) earning->OnLayerChange(childIndex);
  if (UpgradeSpeedUp* speed = UpgradeSpeed.Get()) speed->OnLayerChange(childIndex);
  if (::PrestigeLockHandler* lock = PrestigeLockHandler.Get()) lock->ActivatePrestigeLock(childIndex);
  UpdateTitleText();
  UpdateSelectionIndicatorPosition();
  UpdateRewardedObjectVisibility();
  // The icons come after the buttons' layer change so that its refresh cannot replace them. A
  // layer beyond the icon list leaves the buttons' icons alone.
  if (InRange(childIndex, vehicleIcons.size())) {
    const eng::AssetRef<eng::Sprite>& icon = vehicleIcons[static_cast<std::size_t>(childIndex)];
    if (UpgradeHireWorker* hire = UpgradeWorker.Get()) hire->SetWorkerIcon(icon);
    if (UpgradeSpeedUp* speed = UpgradeSpeed.Get()) speed->SetWorkerIcon(icon);
  }
}

void LayeredSelection::OnUpgrade(UpgradeableBuilding* /*building*/, BuildingUpgradeType type,
                                 int /*currentLevel*/) {
  const UpgradeHireWorker* hire = UpgradeWorker.Get();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  // The event is shared by all upgrade buttons and also arrives while this panel is closed. Only
  // the hire type counts, and only while the manager's layer equals this row's.
  if (!hire || !manager || type != hire->UpgradeType() || SavedIndex != manager->SelectedIndex) return;
  UpdateRewardedObjectVisibility();
}

void LayeredSelection::SetTonText() {
  const UpgradeableBuilding* building = Selected();
  const DataManager* data = DataManager::RegisteredInstance();
  if (!building || !data) return;
  for (std::size_t i = 0; i < _tonTextList.size(); ++i) {
    eng::TextLabel* label = _tonTextList[i].Get();
    if (!label) continue;
    // The label's position in the list is the layer number, and the building's ID for that layer
    // is the key of the Capacity row. A missing row is logged and its label left alone, while the
    // other labels are still filled. A base value of 40 reads "40 TON".
    const std::string id = building->GetID(static_cast<int>(i));
    const auto row = data->GetUpgradeData(BuildingUpgradeType::Capacity, id);
    if (!row) {
      eng::Log::Error(fmt::format("content: no Capacity row \"{}\"; the layer shows no capacity", id));
      continue;
    }
    label->SetText(eng::CompatFormat::Format("{0:F0} TON", row->baseValue));
  }
}

void LayeredSelection::UpdateTitleText() {
  eng::TextLabel* title = _titleText.Get();
  const UpgradeableBuilding* building = Selected();
  if (!title || !building || !InRange(SavedIndex, building->LayerNames.size())) return;
  title->SetText(LayerTitle(building->LayerNames[static_cast<std::size_t>(SavedIndex)].Name));
}

void LayeredSelection::UpdateSelectionIndicatorPosition() {
  eng::Transform* marker = SelectionTransform.Get();
  const eng::Transform& row = GetTransform();
  // Layer 0 is child 2 and layer 1 is child 3, so selecting layer 1 needs at least four children.
  // Otherwise the marker stays where it is.
  if (!marker || SavedIndex < 0 || row.ChildCount() <= SavedIndex + 2) return;
  const eng::Vec3 at = marker->Position();
  // Only x follows the button; the marker keeps its own height and depth.
  marker->SetPosition({row.GetChild(SavedIndex + 2)->Position().x, at.y, at.z});
}

void LayeredSelection::UpdateRewardedObjectVisibility() {
  // All objects are hidden first, so every early return below leaves none on offer. The selected
  // layer's object appears only once the tutorial steps are done, no cap applies to it and the
  // hire button is not full. A missing caps service or hire button does not hold it back.
  for (const eng::Ref<eng::SceneObject>& o : RewardedObjects)
    if (eng::SceneObject* object = o.Get()) object->SetActive(false);
  if (!InRange(SavedIndex, RewardedObjects.size())) return;
  eng::SceneObject* shown = RewardedObjects[static_cast<std::size_t>(SavedIndex)].Get();
  if (!shown) return;
  const GameData* game = BaseBuilding::Game();
  if (!game || !game->Tutorial || !game->Tutorial->TycoonStepsCompleted) return;
  if (const IHireCartCaps* caps = IHireCartCaps::Current(); caps && caps->IsCapped(*shown)) return;
  if (const UpgradeHireWorker* hire = UpgradeWorker.Get(); hire && hire->IsFull()) return;
  shown->SetActive(true);
}
