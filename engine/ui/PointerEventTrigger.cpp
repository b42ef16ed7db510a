/*
 * Runs the callbacks of the entries whose kind matches an incoming pointer event.
 */
#include "engine/ui/PointerEventTrigger.h"

#include <algorithm>

namespace eng {

SceneEvent<const PointerEvent&>& PointerEventTrigger::Add(PointerEventKind kind) {
  triggers.push_back(Entry{kind, {}});
  // A deque's push_back leaves references to existing elements valid, so this one survives later
  // Add calls.
  return triggers.back().callback;
}

bool PointerEventTrigger::WantsDrag() const {
  return std::any_of(triggers.begin(), triggers.end(), [](const Entry& e) {
    return e.kind == PointerEventKind::BeginDrag || e.kind == PointerEventKind::Drag ||
           e.kind == PointerEventKind::EndDrag;
  });
}

void PointerEventTrigger::Raise(PointerEventKind kind, const PointerEvent& e) {
  // Entries added by a callback run from the next event on.
  const std::size_t n = triggers.size();
  // The live size is tested too, as a callback may remove entries while the loop runs.
  for (std::size_t i = 0; i < n && i < triggers.size(); ++i)
    if (triggers[i].kind == kind) triggers[i].callback.Invoke(e);
}

}  // namespace eng
