/*
 * Puts the C and C++ global locales on the classic one and records a culture name beside them.
 */
#include "core/state/CultureInfoManager.h"

#include <clocale>
#include <locale>

#include "engine/core/ProcessStatic.h"

namespace {
struct Statics {
  static inline eng::ProcessStatic<std::string> culture{};
};
}  // namespace

void CultureInfoManager::OnCreate() {
  ApplyProcessCulture();
}

void CultureInfoManager::ApplyProcessCulture() {
  std::setlocale(LC_ALL, "C");
  // Streams that already exist keep their own locale; only those built later take this one.
  std::locale::global(std::locale::classic());
  Statics::culture = std::string("en-US");
}

std::string CultureInfoManager::CurrentCultureName() {
  return Statics::culture.Get();
}
