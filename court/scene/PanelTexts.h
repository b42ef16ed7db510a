#pragma once
// The court panels' fixed texts come from the card content, by field name
// ("CabinetPanel.Appoint", "CharacterSelectionCanvasHandler._kingText", ...);
// a label bound to one follows the current language.
//
//   PanelTexts texts(cards);
//   texts.Bind(ui.Label(panel, "Title", "", {0, 700}, {900, 100}), "CabinetPanel.Title");
#include <string>

#include "court/cards/CardLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class PanelTexts {
 public:
  explicit PanelTexts(const CardLibrary& cards) : cards_(cards) {}

  // The text asset the content names for the field; a missing one is
  // reported and gives none.
  eng::AssetRef<TextSO> Text(const std::string& field) const;
  // The label shows the field's text now and after every language change.
  eng::TextLabel& Bind(eng::TextLabel& label, const std::string& field) const;
  // The same for a button's caption.
  eng::Button& Bind(eng::Button& button, const std::string& field) const;

 private:
  const CardLibrary& cards_;
};
