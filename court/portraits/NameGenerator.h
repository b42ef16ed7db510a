#pragma once
// Random full names per sex from two text resources, one name a line: a
// first name, a blank and a surname. Blank lines are no names; a line that is
// not text (a byte outside UTF-8, a control character) is none either and is
// reported, and a list that holds no name at all is an error naming it.
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/res/TextAsset.h"

class NameGenerator : public Singleton<NameGenerator> {
 public:
  static constexpr const char* kUnnamed = "[Unnamed]";

  eng::AssetRef<eng::TextAsset> _maleNameTextFile;
  eng::AssetRef<eng::TextAsset> _femaleNameTextFile;

  // Registers, then loads both lists.
  void OnCreate() override;

  // A uniformly random line of the list; with no list or an empty one the
  // error "Male names list is empty or not loaded." (or "Female ...") is
  // logged and "[Unnamed]" returned.
  std::string GetRandomMaleName() const;
  std::string GetRandomFemaleName() const;
  std::string GetRandomName(bool isMale) const {
    return isMale ? GetRandomMaleName() : GetRandomFemaleName();
  }
  // Reads both text resources again.
  void LoadAllNameLists();

  const std::optional<std::vector<std::string>>& MaleNames() const { return _maleNames; }
  const std::optional<std::vector<std::string>>& FemaleNames() const { return _femaleNames; }

 private:
  // The text split at line breaks, empty and blank lines dropped; no list without a resource.
  static std::optional<std::vector<std::string>> LoadList(const eng::AssetRef<eng::TextAsset>& file);
  static std::string Pick(const std::optional<std::vector<std::string>>& names, const char* sex);

  std::optional<std::vector<std::string>> _maleNames;
  std::optional<std::vector<std::string>> _femaleNames;
};
