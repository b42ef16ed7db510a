#include "core/state/GameStateQuery.h"

#include "engine/core/ProcessStatic.h"

namespace {
struct Holder {
  static inline eng::ProcessStatic<std::function<GameStateQuery::View()>> source{};
};
}  // namespace

GameStateQuery::View GameStateQuery::CurrentView() {
  const auto& source = Holder::source.Get();
  return source ? source() : View::Other;
}

void GameStateQuery::SetSource(std::function<View()> source) {
  Holder::source = std::move(source);
}
