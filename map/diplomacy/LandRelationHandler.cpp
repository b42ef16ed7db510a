/*
 * Shows how the selected land's kingdom stands to the player. SetRelationUI picks the header,
 * reads the relation from the saved map, turns it into a band and takes colour, icon and name from
 * that band, so the parts agree. It runs when the component is enabled; a relation changed while
 * the panel is open needs another call.
 */
#include "map/diplomacy/LandRelationHandler.h"

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// A value equal to a limit belongs to the higher band: exactly EnemyRelation is neutral and
// exactly AllyRelation is an ally.
LandRelationLevel LandRelationHandler::GetLandRelationLevel(int relation) {
  if (relation < *EnemyRelation) return LandRelationLevel::Enemy;
  if (relation < *AllyRelation) return LandRelationLevel::Neutral;
  return LandRelationLevel::Ally;
}

eng::Color LandRelationHandler::GetColorForRelation(LandRelationLevel level) const {
  switch (level) {
    case LandRelationLevel::Enemy:
      return _enemyColor;
    case LandRelationLevel::Neutral:
      return _neutralColor;
    case LandRelationLevel::Ally:
      break;
  }
  return _allyColor;
}

std::string LandRelationHandler::GetTextForRelation(LandRelationLevel level) const {
  const eng::AssetRef<TextSO>& text = level == LandRelationLevel::Enemy     ? _enemyTextSO
                                      : level == LandRelationLevel::Neutral ? _neutralTextSO
                                                                            : _allyTextSO;
  return text ? text->Text : std::string();
}

void LandRelationHandler::SetRelationUI() {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  if (!land) return;
  const KingdomFamily owner = land->KingdomFamily();
  const bool kingdom = owner != KingdomFamily::FREE_LAND && owner != KingdomFamily::DERADUR;
  SetShown(_freeLandHeader, !kingdom);
  SetShown(_relationHeader, kingdom);
  // The headers are switched before this return, so the free-land header also appears for lands
  // that have no relation to show.
  if (!kingdom) return;
  const GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Map) return;
  const int relation = game->Map->GetKingdomRelation(owner);
  const LandRelationLevel level = GetLandRelationLevel(relation);
  const eng::Color color = GetColorForRelation(level);
  if (eng::Image* bar = _relationBar.Get()) {
    // The cast comes before the division: 45 fills 0.45 of the bar, while whole-number division
    // would give 0.
    bar->SetFillAmount(static_cast<float>(relation) / 100.0f);
    bar->SetColor(color);
  }
  // The enum value is the index, so the sprites must be set in the order enemy, neutral, ally.
  if (eng::Image* icon = _relationIcon.Get()) icon->SetSprite(_relationSprites[static_cast<int>(level)]);
  if (eng::TextLabel* value = _relationValueText.Get()) value->SetText(std::to_string(relation));
  if (eng::TextLabel* type = _relationTypeText.Get()) {
    type->SetColor(color);
    type->SetText(GetTextForRelation(level));
  }
}
