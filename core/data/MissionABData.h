#pragma once
// The mission texts of one A/B group (set in the scene): entry i is the text
// of row i of the matching mission page.
#include <memory>
#include <vector>

// The localizable text asset of the court's designer content.
class TextSO;

class MissionABData {
 public:
  std::vector<std::shared_ptr<TextSO>> InitialMissions;
  std::vector<std::shared_ptr<TextSO>> TycoonMissions;
  std::vector<std::shared_ptr<TextSO>> ActionMissions;
};
