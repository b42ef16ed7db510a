/*
 * Writes the info text each time the component is enabled, changing digits for one A/B group on a
 * local copy so that the asset's own text stays as it was.
 */
#include "presentation/labels/CapitalInfoTextHandler.h"

#include <algorithm>
#include <string>

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/log/Log.h"

void CapitalInfoTextHandler::OnEnable() {
  eng::TextLabel* label = _text.Get();
  if (!label) return;
  if (!_capitalInfoText) {
    eng::Log::Warning("The appropriate TextSO is not assigned for the current game state.", this);
    label->SetText("");
    return;
  }
  std::string text = _capitalInfoText->Text;
  const auto& remote = GlobalVariables::RemoteConfig.Get();
  // The swap hits every '2', not only a lone one: "2 of 12" would read "3 of 13". Without a remote
  // config the text is shown unchanged.
  if (remote && remote->DefaultControlGroup == 2) std::replace(text.begin(), text.end(), '2', '3');
  label->SetText(std::move(text));
}
