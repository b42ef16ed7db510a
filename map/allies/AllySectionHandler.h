#pragma once
// The allies section of the selected-land panel: up to five kingdoms with a
// relation above AllyRelation that could help in the attack on the selected
// land, the most populous first, each a row with a toggle and its bonus.
// Rebuilt whenever the section is shown; the bonuses toggled on live only
// while it is: one frame after it is hidden they are dropped again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "map/allies/KingdomGroup.h"
#include "presentation/localization/TextSO.h"

class AllyChanceReset;

class AllySectionHandler : public eng::Component {
 public:
  static constexpr std::size_t kMaxAllies = 5;

  eng::AssetRef<eng::ObjectTemplate> _allyOptionPrefab;
  eng::Ref<eng::TextLabel> _descriptionText;
  eng::AssetRef<TextSO> _hasAllyText;
  eng::AssetRef<TextSO> _noAllyText;
  float _heightPerAllyItem = 50;
  eng::Ref<eng::RectTransform> _sectionTransform;
  // Drops the allies' bonus one frame after the section is hidden.
  eng::Ref<AllyChanceReset> _chanceReset;

  void OnCreate() override;
  // A bonus still waiting to be dropped is dropped first.
  void OnEnable() override;
  void OnDisable() override;
  void CreateAllyList();
  static std::vector<KingdomGroup> GetAllyKingdoms();
  void SetSectionHeight(int count);
  void SetDescriptionText(int count);
  void ClearChildItems();
};

// Lives on an object that stays shown: after the delay it was given
// (unscaled seconds), the selected-land panel's ally bonus returns to 0 and
// the chance text follows.
class AllyChanceReset : public eng::Component {
 public:
  void Schedule(float delay);
  // Drops a waiting bonus now.
  void Flush();
  bool IsPending() const { return pending_; }
  void OnUpdate() override;

 private:
  bool pending_ = false;
  float remaining_ = 0;
};
