#include <limits>
#include <optional>

#include "core/util/Utility.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/EngineRandom.h"
#include "engine/random/StdRandom.h"

namespace {

// The helpers' own generator, made at the first draw of a process.
constexpr std::uint64_t kDefaultSharedSeed = 0x6B696E67646F6DULL;

struct SharedRandom {
  static inline eng::ProcessStatic<std::optional<eng::StdRandom>> generator{};
};

eng::StdRandom& Shared() {
  auto& g = SharedRandom::generator.Get();
  if (!g) g.emplace(kDefaultSharedSeed);
  return *g;
}

}  // namespace

void Utility::SeedSharedRandom(std::uint64_t seed) {
  SharedRandom::generator.Get().emplace(seed);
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
