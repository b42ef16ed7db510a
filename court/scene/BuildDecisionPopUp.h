#pragma once
// Puts the decision card pop-up into the game scene's "ActionCanvas" (made
// here when the scene has none yet): the panel "ActionPopUp" with its title,
// kingdom, dice and war badges, description column, portraits, the member's
// stat lines and per-second rows, the answer buttons and the view-switch
// button of teaser cards, and the templates of an answer button, a portrait,
// a value row and a relation line. The pop-up is registered with the pop-up
// manager and the calendar (game time does not resume while it is open), and
// the decision engine takes every reference.
#include "court/actions/ActionManager.h"
#include "court/cards/CardLibrary.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/BuildPresentationObjects.h"

class TimeManager;

// The sprites of the pop-up, by asset id.
struct DecisionPopUpLook {
  static constexpr const char* kNormalBackground = "ActionCard_Background";
  static constexpr const char* kDeathBackground = "ActionCard_Background_Death";
  static constexpr const char* kTycoonBackground = "ActionCard_Background_Village";
  static constexpr const char* kKingdomBadge = "ActionCard_Badge_Kingdom";
  static constexpr const char* kAttackBadge = "ActionCard_Badge_Attack";
  static constexpr const char* kDiceBadge = "ActionCard_Badge_Dice";
  static constexpr const char* kWarBadge = "ActionCard_Badge_War";
  static constexpr const char* kButtonNormal = "ActionCard_Button";
  static constexpr const char* kButtonDeath = "ActionCard_Button_Death";
  static constexpr const char* kButtonVillage = "ActionCard_Button_Village";
  static constexpr const char* kButtonRewarded = "ActionCard_Button_Rewarded";
};

// A value row (icon, title, value and change) and a relation stat line
// under its title, as the pop-up's results and the map's diplomacy outcome show them.
eng::AssetRef<eng::ObjectTemplate> ValueRowTemplate();
eng::AssetRef<eng::ObjectTemplate> RelationLineTemplate(eng::AssetRef<TextSO> title);

void BuildDecisionPopUp(eng::Scene& scene, ActionManager& actions, const CardLibrary& cards,
                        PresentationObjects& view, TimeManager& time);
