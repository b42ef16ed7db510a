/*
 * Sets the population manager's card, then replaces the family tree's node template with a wrapper
 * that adds the income and population sources and the income label to the node it builds. A
 * missing card is logged and the rest goes on; a tree without a template ends the work there.
 */
#include "village/scene/BuildKingdomTick.h"

#include "court/family/FamilyTreeManager.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "village/income/HumanIncomeGenerator.h"
#include "village/income/HumanPopulationGenerator.h"
#include "village/labels/IncomeTextHandler.h"

void ConnectKingdomTick(VillageObjects& village, CourtObjects& court) {
  village.population.PopulationIncreaseAction = court.cards.Card("PopulationManager.PopulationAction");
  if (!village.population.PopulationIncreaseAction)
    eng::Log::Error("Game scene: the card \"PopulationManager.PopulationAction\" is missing");

  FamilyTreeManager& tree = court.family.tree;
  const eng::AssetRef<eng::ObjectTemplate> member = tree._nodePrefab;
  if (!member) return;
  tree._nodePrefab = std::make_shared<eng::ObjectTemplate>(
      member->Name(), [member](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& object = member->Build(scene, parent);
        object.AddComponent<HumanIncomeGenerator>();
        object.AddComponent<HumanPopulationGenerator>();
        // The label texts are looked up in the finished node, so the old template must build
        // first; a missing one leaves its field unset.
        auto& label = object.AddComponent<IncomeTextHandler>();
        if (eng::Transform* text = object.GetTransform().Find("Body/IncomePlate/Income"))
          label._text = text->Owner().GetComponent<eng::TextLabel>();
        if (eng::Transform* shadow = object.GetTransform().Find("Body/IncomePlate/IncomeShadow"))
          label._textShadow = shadow->Owner().GetComponent<eng::TextLabel>();
        label.UpdateIncomeText();
        return object;
      });
}
