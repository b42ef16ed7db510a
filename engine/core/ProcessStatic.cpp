/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "engine/core/ProcessStatic.h"

namespace eng {

std::vector<std::function<void()>>& ProcessStatics::Registry() {
  // Built on first use, so statics in other source files can register during their own
  // initialisation.
  static std::vector<std::function<void()>> registry;
  return registry;
}

void ProcessStatics::Register(std::function<void()> reset) {
  Registry().push_back(std::move(reset));
}

void ProcessStatics::ResetAll() {
  for (auto& reset : Registry()) reset();
}

}  // namespace eng
