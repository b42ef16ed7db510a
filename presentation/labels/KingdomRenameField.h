#pragma once
// The rename field of the kingdom's name: a tap opens the name handler's
// keyboard (not a keyboard of the field's own), and while that keyboard is
// there the field shows what is typed on it. Once the handler takes the name
// or drops the keyboard the field is empty again.
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "presentation/labels/KingdomNameTextHandler.h"

class KingdomRenameField : public eng::InputField {
 public:
  eng::Ref<KingdomNameTextHandler> handler;

  void OnPointerClick(const eng::PointerEvent& e) override;
  void OnUpdate() override;
};
