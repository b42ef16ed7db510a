#pragma once
// The decision card content of the game as loaded from content/cards: every
// card, answer, result, text and job asset by name, the role-card pools and
// the card lists and single cards that scene objects take by field name
// ("ActionManager.SettledList", "TimeManager.LoanFailed", "TextManager.KingText",
// "DataManager.Default.InitialMissions").
#include <map>
#include <string>
#include <vector>

#include "court/cards/ActionContainer.h"
#include "court/cards/ActionSO.h"
#include "court/cards/JobSO.h"
#include "court/cards/KingdomAction.h"
#include "court/cards/OptionSO.h"
#include "court/cards/OutcomeSO.h"
#include "presentation/localization/TextSO.h"

struct CardLibrary {
  std::map<std::string, eng::AssetRef<ActionSO>> actions;
  std::map<std::string, eng::AssetRef<OptionSO>> options;
  std::map<std::string, eng::AssetRef<OutcomeSO>> outcomes;
  std::map<std::string, eng::AssetRef<TextSO>> texts;
  std::map<std::string, eng::AssetRef<JobSO>> jobs;

  KingdomAction kingdomAction;
  std::map<std::string, std::vector<ActionContainer>> lists;
  std::map<std::string, eng::AssetRef<ActionSO>> cards;
  std::map<std::string, eng::AssetRef<TextSO>> textFields;
  std::map<std::string, std::vector<eng::AssetRef<TextSO>>> textLists;
  std::map<std::string, std::vector<eng::AssetRef<JobSO>>> jobLists;

  eng::AssetRef<ActionSO> Action(const std::string& name) const { return Find(actions, name); }
  eng::AssetRef<OptionSO> Option(const std::string& name) const { return Find(options, name); }
  eng::AssetRef<OutcomeSO> Outcome(const std::string& name) const { return Find(outcomes, name); }
  eng::AssetRef<TextSO> Text(const std::string& name) const { return Find(texts, name); }
  eng::AssetRef<JobSO> Job(const std::string& name) const { return Find(jobs, name); }
  // A card list by field name (empty when the content names none).
  const std::vector<ActionContainer>& List(const std::string& field) const {
    static const std::vector<ActionContainer> kEmpty;
    const auto it = lists.find(field);
    return it == lists.end() ? kEmpty : it->second;
  }
  eng::AssetRef<ActionSO> Card(const std::string& field) const { return Find(cards, field); }
  eng::AssetRef<TextSO> TextField(const std::string& field) const { return Find(textFields, field); }
  // A list of texts by field name ("DataManager.Default.InitialMissions"); null when the content names none.
  const std::vector<eng::AssetRef<TextSO>>* TextList(const std::string& field) const {
    const auto it = textLists.find(field);
    return it == textLists.end() ? nullptr : &it->second;
  }

 private:
  template <class M>
  static typename M::mapped_type Find(const M& m, const std::string& name) {
    const auto it = m.find(name);
    return it == m.end() ? typename M::mapped_type{} : it->second;
  }
};
