#include <limits>
#include <optional>
#include <unordered_set>

#include "core/util/Utility.h"
#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/EngineRandom.h"
#include "engine/random/Random.h"
#include "engine/random/StdRandom.h"

namespace {

// The helpers' own generator, made at the first draw of a process from the
// engine's seed source (a fixed seed when no engine runs).
constexpr std::uint64_t kDefaultSharedSeed = 0x6B696E67646F6DULL;
constexpr long long kLargeRange = 1 << 20;

struct SharedRandom {
  static inline eng::ProcessStatic<std::optional<eng::StdRandom>> generator{};
  // The engine the generator was made or seeded under (none outside a game).
  static inline eng::ProcessStatic<const eng::Engine*> owner{nullptr};
};

const eng::Engine* CurrentEngine() {
  return eng::Engine::HasCurrent() ? &eng::Engine::Current() : nullptr;
}

eng::StdRandom& Shared() {
  auto& g = SharedRandom::generator.Get();
  // A generator made before this game's engine ran (by records built outside
  // any game) is not this game's: a game starts from its own seed.
  if (!g || *SharedRandom::owner != CurrentEngine()) {
    g.emplace(eng::Engine::HasCurrent() ? eng::Engine::Current().Seeds().Next() : kDefaultSharedSeed);
    SharedRandom::owner = CurrentEngine();
  }
  return *g;
}

}  // namespace

void Utility::SeedSharedRandom(std::uint64_t seed) {
  SharedRandom::generator.Get().emplace(seed);
  SharedRandom::owner = CurrentEngine();
}

int Utility::GetRandomInt(int min, int max) {
  if (min > max) {
    eng::Log::Error("GetRandomInt: min (" + std::to_string(min) + ") is greater than max (" +
                    std::to_string(max) + "); min is used.");
    return min;
  }
  if (min == max) return min;
  return Shared().Next(min, max);
}

double Utility::GetRandomDouble(double min, double max) {
  const double u = Shared().NextDouble();
  return min + u * (max - min + std::numeric_limits<double>::denorm_min());
}

int Utility::DrawForOneCall(int size) {
  eng::StdRandom once(static_cast<std::uint64_t>(Shared().Next()));
  return once.Next(0, size);
}

float Utility::GetRandomFloat(float min, float max) {
  return eng::Random::Range(min, max);
}

bool Utility::GetRandomBool() {
  return eng::Random::Range(0, 2) == 1;
}

std::vector<int> Utility::GetRandomList(int min, int max, int count) {
  std::vector<int> drawn;
  if (min > max) {
    eng::Log::Error("GetRandomList: min (" + std::to_string(min) + ") is greater than max (" +
                    std::to_string(max) + "); no values are drawn.");
    return drawn;
  }
  const long long available = static_cast<long long>(max) - static_cast<long long>(min) + 1;
  if (count < 0) count = 0;
  if (count > available) {
    eng::Log::Error("GetRandomList: " + std::to_string(count) + " distinct values asked from " +
                    std::to_string(available) + " candidates; " + std::to_string(available) + " are drawn.");
    count = static_cast<int>(available);
  }
  if (available > kLargeRange) {
    // Few values from a huge range: draw and reject repeats instead of listing every candidate.
    std::unordered_set<int> seen;
    const int upper = max < std::numeric_limits<int>::max() ? max + 1 : max;
    while (static_cast<int>(drawn.size()) < count) {
      const int v = eng::Random::Range(min, upper);
      if (seen.insert(v).second) drawn.push_back(v);
    }
    return drawn;
  }
  std::vector<int> candidates;
  candidates.reserve(static_cast<std::size_t>(available));
  for (long long v = min; v <= max; ++v) candidates.push_back(static_cast<int>(v));
  for (int i = 0; i < count; ++i) {
    const int at = eng::Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(candidates[static_cast<std::size_t>(at)]);
    candidates.erase(candidates.begin() + at);
  }
  return drawn;
}
