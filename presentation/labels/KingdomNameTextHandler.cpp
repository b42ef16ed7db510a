/*
 * Shows the kingdom's name and takes a new one in two steps: opening stores a keyboard handle, and
 * accepting reads the typed text from it, writes the name into the family data and redraws the
 * label. The family data is looked up again in each step, so no pointer to it is kept while the
 * player types.
 */
#include "presentation/labels/KingdomNameTextHandler.h"

#include <string>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/platform/DeviceServices.h"

namespace {

// Null while there is no game data or it holds no family, so callers check the result.
FamilyData* Family() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Family.get() : nullptr;
}

}  // namespace

std::string KingdomNameTextHandler::CutName(const std::string& text, int limit) {
  return eng::Utf8Prefix(text, limit);
}

void KingdomNameTextHandler::OnStart() {
  Refresh();
}

void KingdomNameTextHandler::Refresh() {
  eng::TextLabel* label = _kingdomNameText.Get();
  const FamilyData* family = Family();
  if (!label || !family) return;
  // A name that was never set leaves just the suffix, " Kingdom" with its leading space.
  label->SetText(family->KingdomName.value_or("") + kNameSuffix);
}

void KingdomNameTextHandler::OnNameChangeButtonOpened() {
  const FamilyData* family = Family();
  eng::KeyboardOptions options;
  options.type = eng::KeyboardType::Default;
  options.autocorrection = false;
  options.multiline = false;
  options.secure = false;
  _keyboard = eng::DeviceServices::Current().Keyboard().Open(family ? family->KingdomName.value_or("") : "",
                                                             options, kPlaceholder, kNameLimit);
}

void KingdomNameTextHandler::OnAccept() {
  // A keyboard the player dismissed (or that another field took over) holds no entry.
  if (!_keyboard || _keyboard.GetStatus() == eng::KeyboardHandle::Status::Canceled) return;
  const std::string text = _keyboard.Text();
  // Returns before the handle is dropped, so the old name stays and the same keyboard can still be
  // accepted later.
  if (text.empty()) return;
  FamilyData* family = Family();
  if (!family) return;
  family->KingdomName = CutName(text);
  if (eng::TextLabel* field = displayText.Get()) field->SetText("");
  // With the handle gone a second accept stops at the first check, and KingdomRenameField, which
  // reads this handle, shows an empty text.
  _keyboard = eng::KeyboardHandle();
  Refresh();
}
