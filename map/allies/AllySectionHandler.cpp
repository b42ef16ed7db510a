/*
 * Builds the ally rows when the section is shown and has the panel's ally bonus dropped after it
 * is hidden. OnEnable first flushes a waiting drop and then rebuilds the list; OnDisable starts
 * the wait on AllyChanceReset, a separate component that does the counting. GetAllyKingdoms groups
 * the saved lands by owner, and CreateAllyList turns the result into height, text and rows. Both
 * ends meet in LandCanvasHandler, which holds the bonus sum.
 */
#include "map/allies/AllySectionHandler.h"

#include <algorithm>

#include "core/neighbours/ILandRelationHandler.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "map/allies/AllyOptionHandler.h"
#include "map/panel/LandCanvasHandler.h"

void AllySectionHandler::OnCreate() {
  // A section transform set beforehand is kept; otherwise the object's own is used.
  if (!_sectionTransform) _sectionTransform = dynamic_cast<eng::RectTransform*>(&Owner().GetTransform());
}

void AllySectionHandler::OnEnable() {
  // New rows start switched off, so a bonus left from the last showing has to go before they are
  // built.
  if (AllyChanceReset* reset = _chanceReset.Get()) reset->Flush();
  CreateAllyList();
}

void AllySectionHandler::OnDisable() {
  // The delay is the length of the current frame.
  if (AllyChanceReset* reset = _chanceReset.Get()) reset->Schedule(eng::Time::UnscaledDeltaTime());
}

std::vector<KingdomGroup> AllySectionHandler::GetAllyKingdoms() {
  std::vector<KingdomGroup> allies;
  const GameData* game = GlobalVariables::GameData.Get().get();
  const MapData* map = game ? game->Map.get() : nullptr;
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  const Land* selected = panel ? panel->GetSelectedLand() : nullptr;
  if (!map || !map->LandList || !selected) return allies;
  const KingdomFamily target = selected->KingdomFamily();
  std::vector<KingdomGroup> groups;
  std::vector<double> sums;
  for (const save::Ptr<LandData>& land : *map->LandList) {
    // Lands above the map's current level add no population and cannot bring their kingdom into
    // the list.
    if (!land || land->Level > map->CurrentLandLevel) continue;
    const KingdomFamily owner = land->Family;
    // The player, free land and the kingdom under attack cannot be allies.
    if (owner == KingdomFamily::DERADUR || owner == KingdomFamily::FREE_LAND || owner == target) continue;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [owner](const KingdomGroup& g) { return g.Family == owner; });
    if (it == groups.end()) {
      groups.push_back(KingdomGroup{owner, 0, map->GetKingdomRelation(owner)});
      sums.push_back(0);
      // push_back may move the vector's storage, so the iterator is taken anew; its index also
      // picks the matching entry in sums.
      it = groups.end() - 1;
    }
    sums[static_cast<std::size_t>(it - groups.begin())] += land->GetPopulation();
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups[i].TotalPopulation = static_cast<int>(sums[i]);
    if (groups[i].Relation > *ILandRelationHandler::AllyRelation) allies.push_back(groups[i]);
  }
  // Kingdoms of equal population keep the order in which their first counted land appears. Sorting
  // comes before the cut, so the smallest are the ones left out.
  std::stable_sort(allies.begin(), allies.end(), [](const KingdomGroup& a, const KingdomGroup& b) {
    return a.TotalPopulation > b.TotalPopulation;
  });
  if (allies.size() > kMaxAllies) allies.resize(kMaxAllies);
  return allies;
}

void AllySectionHandler::ClearChildItems() {
  // Loops over a copy, so removing rows cannot disturb the walk.
  const std::vector<eng::Transform*> children = Owner().GetTransform().Children();
  for (eng::Transform* child : children) {
    eng::SceneObject& row = child->Owner();
    // Children without a row handler stay.
    if (!row.GetComponent<AllyOptionHandler>()) continue;
    row.SetActive(false);
    eng::Destroy(row);
  }
}

void AllySectionHandler::SetSectionHeight(int count) {
  // Keeps the width; with 50 per row, 3 allies give 150 and none give 0.
  if (eng::RectTransform* rect = _sectionTransform.Get())
    rect->SetSizeDelta({rect->SizeDelta().x, _heightPerAllyItem * static_cast<float>(count)});
}

void AllySectionHandler::SetDescriptionText(int count) {
  const eng::AssetRef<TextSO>& text = count > 0 ? _hasAllyText : _noAllyText;
  if (eng::TextLabel* label = _descriptionText.Get()) label->SetText(text ? text->Text : std::string());
}

void AllySectionHandler::CreateAllyList() {
  ClearChildItems();
  const std::vector<KingdomGroup> allies = GetAllyKingdoms();
  const int count = static_cast<int>(allies.size());
  SetSectionHeight(count);
  SetDescriptionText(count);
  // Without a prefab the height and description are still up to date.
  if (!_allyOptionPrefab) return;
  for (const KingdomGroup& ally : allies) {
    eng::SceneObject& row = eng::Instantiate(*_allyOptionPrefab, &Owner().GetTransform());
    if (AllyOptionHandler* option = row.GetComponent<AllyOptionHandler>()) option->Init(ally);
  }
  eng::RebuildLayouts(Owner().GetTransform());
}

void AllyChanceReset::Schedule(float delay) {
  // A second call while waiting starts the delay over.
  pending_ = true;
  remaining_ = delay;
}

void AllyChanceReset::OnUpdate() {
  if (!pending_) return;
  remaining_ -= eng::Time::UnscaledDeltaTime();
  if (remaining_ <= 0) Flush();
}

void AllyChanceReset::Flush() {
  if (!pending_) return;
  pending_ = false;
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    panel->SetAllyIncreaseChance(-panel->AllyAttackChanceIncrease);
}
