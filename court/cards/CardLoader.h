#pragma once
// Reads the decision card content (JSON files under content/cards) into card,
// answer, result, text and job assets, registers them in the asset registry
// under "Cards/Actions/<name>", "Cards/Options/<name>", "Cards/Outcomes/<name>",
// "Cards/Texts/<name>" and "Cards/Jobs/<name>" (so that the language loader
// finds them) and builds the pools. A file may hold any of these members:
//   "texts":    [{"localizationKey", "Text"}]
//   "outcomes": [result]   (results shared by name)
//   "actions":  [card]     a card's "OptionList" holds its answers inline; an
//               answer's "OutcomeList"/"TycoonOutcomeList" entries are
//               {"Event": result name or inline result, "Possibility"} and its
//               "ActionList" entries {"Event": card name, "Possibility"};
//               a card's "SelectedOutcome" is a result name or inline result
//   "jobs":     [{"name", "Title": text name, "Description": text name,
//                "IncomeAddition", "PopulationAddition"}]
//   "KingdomAction": the role pools by field name, lists of card names
//   "Lists":     {"Owner.Field": [card names]}
//   "Cards":     {"Owner.Field": card name}
//   "TextManager"/"Texts": {"Field": text name}
//   "TextLists": {"Owner.Field": [text names]}  (the mission texts of each A/B group)
//   "<Owner>.JobList": [job names]
// Assets are named by their "name" member or else their localizationKey.
// Bad content (a file that is not JSON, a member of the wrong type, an
// unknown name, a duplicate) is logged and skipped.
#include <filesystem>

#include "court/cards/CardLibrary.h"

namespace eng {
class Resources;
}

class CardLoader {
 public:
  static constexpr const char* kActionsPath = "Cards/Actions/";
  static constexpr const char* kOptionsPath = "Cards/Options/";
  static constexpr const char* kOutcomesPath = "Cards/Outcomes/";
  static constexpr const char* kTextsPath = "Cards/Texts/";
  static constexpr const char* kJobsPath = "Cards/Jobs/";

  // Every *.json file of the folder, in name order.
  static CardLibrary LoadDirectory(const std::filesystem::path& dir, eng::Resources& resources);
  // <contentDir>/cards of the current engine, into its registry.
  static CardLibrary LoadContent();
};
