#pragma once
// Chooses the language in the start step: the stored one when both stored
// entries exist, else (first launch) the one of the device language, English
// for any device language the game has no texts for.
#include <map>
#include <string>

#include "engine/scene/Component.h"

class InitialLanguage : public eng::Component {
 public:
  InitialLanguage();

  void OnStart() override;

  // The start step's choice for a given device language.
  void ChooseLanguage(const std::string& deviceLanguage) const;

  std::map<std::string, int> systemLanguageToIndex;
};
