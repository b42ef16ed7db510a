// A language file: parsed and turned into the text table the loader applies.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "presentation/localization/LocalizationJsonWrapper.h"

namespace fuzz {

void LanguageFile(Input input) {
  std::string error;
  const auto file = LocalizationJsonWrapper::Parse(AsText(input), &error);
  if (!file) {
    Check(!error.empty(), "a refused language file says why");
    return;
  }
  (void)file->ToDictionary();
}

}  // namespace fuzz
