#pragma once
// Answers the question asked all over the game before anything automatic or
// interrupting happens: is a registered pop-up open, or does an
// uninterruptible flow run (IsTransactionActive)?
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PopUpManager : public Singleton<PopUpManager> {
 public:
  // The registered pop-ups (scene data; nothing adds or removes entries at run time).
  std::vector<eng::Ref<eng::SceneObject>> PopUpObjects;

  // Set while an uninterruptible flow runs (a decision card sequence, a dice
  // action, a land focus, ...). One plain flag, not a count: the first flow
  // that clears it ends it.
  static inline eng::ProcessStatic<bool> IsTransactionActive{false};

  // True when IsTransactionActive is set or a registered pop-up is active in
  // the hierarchy (itself and all its parents); missing entries are skipped.
  bool IsPopUpActive() const;

  // Registers and answers the core's pop-up question (PopUpQuery) from now on.
  void OnCreate() override;
};
