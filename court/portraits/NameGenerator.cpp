/*
 * Turns two text resources into name lists at creation and picks random entries from them on
 * request. A missing resource leaves its list unset, while one without usable lines gives an empty
 * list; both end in the same placeholder when a name is picked.
 */
#include "court/portraits/NameGenerator.h"

#include <sstream>

#include "core/util/Utility.h"
#include "engine/core/Utf8.h"

void NameGenerator::OnCreate() {
  Singleton<NameGenerator>::OnCreate();
  // A duplicate instance stops here and reads no text.
  if (IsDuplicate()) return;
  LoadAllNameLists();
}

void NameGenerator::LoadAllNameLists() {
  _maleNames = LoadList(_maleNameTextFile);
  _femaleNames = LoadList(_femaleNameTextFile);
}

std::optional<std::vector<std::string>> NameGenerator::LoadList(const eng::AssetRef<eng::TextAsset>& file) {
  if (!file) return std::nullopt;
  std::vector<std::string> names;
  std::istringstream in(file->Text());
  std::string line;
  int notText = 0;
  while (std::getline(in, line)) {
    // "\r\n" files split at "\n" leave the carriage return behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Checked after the carriage return is removed, since that control character would make the
    // line count as not text.
    if (eng::Utf8::FirstNonText(line) != eng::Utf8::npos) {
      ++notText;
      continue;
    }
    // A line of blanks is no name either.
    if (line.find_first_not_of(" \t") != std::string::npos) names.push_back(line);
  }
  // Skipped lines are counted in a warning only when some name was found; otherwise the error
  // alone is logged.
  if (names.empty())
    eng::Log::Error("The names list \"" + file->Name() + "\" holds no name (one name a line, as text); \"" +
                    kUnnamed + "\" stands in for the names it should give");
  else if (notText > 0)
    eng::Log::Warning("The names list \"" + file->Name() + "\": " + std::to_string(notText) +
                      " lines are not text and give no name");
  return names;
}

std::string NameGenerator::Pick(const std::optional<std::vector<std::string>>& names, const char* sex) {
  if (!names || names->empty()) {
    eng::Log::Error(std::string(sex) + " names list is empty or not loaded.");
    return kUnnamed;
  }
  return Utility::GetRandomItem(*names);
}

std::string NameGenerator::GetRandomMaleName() const {
  return Pick(_maleNames, "Male");
}

std::string NameGenerator::GetRandomFemaleName() const {
  return Pick(_femaleNames, "Female");
}
