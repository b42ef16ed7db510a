#pragma once
// Counts the changes to the scenes' objects that can move, show, hide or
// reorder what they draw: transforms, parents and sibling order, activity,
// components added, removed, enabled or disabled, objects and scenes coming
// and going, and the interface's own sorting and group settings. A cache
// built on the hierarchy (the interface walk) keeps the count it was built
// at and is built again once the count moved on.
#include <cstdint>

#include "engine/core/ProcessStatic.h"

namespace eng {

class SceneChanges {
 public:
  static std::uint64_t Count() { return *count_; }
  static void Note() { ++*count_; }

 private:
  static inline ProcessStatic<std::uint64_t> count_{std::uint64_t{0}};
};

}  // namespace eng
