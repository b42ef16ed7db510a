#pragma once
// The engine's key-value store: one typed entry (int, float or string) per
// key, kept in memory and written as one JSON file on Save().
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class KeyValueStore {
 public:
  // File name the engine uses in the data folder.
  static constexpr const char* DefaultFileName = "prefs.json";

  // In memory only (Save() does nothing).
  KeyValueStore() = default;
  // Reads the file when it exists. A corrupt file is logged as an error, kept
  // aside as "<file>.corrupt" (".corrupt.1", ... when taken) and the store
  // starts empty.
  explicit KeyValueStore(std::filesystem::path file);

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  // The stored value when the key holds that type, else the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file atomically when anything changed; false (logged) on failure.
  bool Save();

  // Replaces the entries with those of a file's text (what the constructor
  // reads). False, with the store empty and the reason in `error`, when the
  // text is not a store file; entries of the wrong type are skipped (logged).
  bool Parse(std::string_view text, std::string* error = nullptr);
  // The file's text for the current entries (what Save writes); nullopt
  // (logged) when a text is not UTF-8.
  std::optional<std::string> ToText() const;

  const std::filesystem::path& File() const { return file_; }
  std::size_t Count() const { return entries_.size(); }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> entries_;
  bool dirty_ = false;
};

}  // namespace eng
