/*
 * Copies the text of the name handler's keyboard into the field on each update and passes taps on
 * to that handler, which holds the keyboard.
 */
#include "presentation/labels/KingdomRenameField.h"

void KingdomRenameField::OnPointerClick(const eng::PointerEvent&) {
  KingdomNameTextHandler* h = handler.Get();
  if (!h || !IsInteractable()) return;
  h->OnNameChangeButtonOpened();
}

void KingdomRenameField::OnUpdate() {
  const KingdomNameTextHandler* h = handler.Get();
  // A canceled keyboard counts as none, so its leftover text is not shown.
  const bool typing = h && h->_keyboard && h->_keyboard.GetStatus() != eng::KeyboardHandle::Status::Canceled;
  SetTextWithoutNotify(typing ? h->_keyboard.Text() : std::string());
}
