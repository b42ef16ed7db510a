/*
 * Chooses the store's int, string or float call from the type held in a std::any, under the text
 * name of the key. Set looks at the value and Get at the default, so the argument's type alone
 * decides how an entry is written or read. Both use AsString to treat the two kinds of string as
 * one case.
 */
#include "core/prefs/PlayerPrefController.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr const char* kWrongType = "PlayerPref value not in required type";

// The text of a C string or string value; none for any other value.
const std::string* AsString(const std::any& value, std::string& buffer) {
  if (const auto* s = std::any_cast<std::string>(&value)) return s;
  // The cast matches the exact type, so a char* is refused here, and a null C string also ends in
  // nullptr.
  if (const auto* c = std::any_cast<const char*>(&value); c && *c != nullptr) {
    // The returned pointer is good only while the caller's buffer lives; for a std::string it
    // points into the any itself.
    buffer = *c;
    return &buffer;
  }
  return nullptr;
}

}  // namespace

std::string PlayerPrefKeyName(PlayerPrefKeys key) {
  switch (key) {
    case PlayerPrefKeys::TEST_KEY_1:
      return "TEST_KEY_1";
    case PlayerPrefKeys::TEST_KEY_2:
      return "TEST_KEY_2";
    case PlayerPrefKeys::TEST_KEY_3:
      return "TEST_KEY_3";
    case PlayerPrefKeys::TEST_KEY_4:
      return "TEST_KEY_4";
    case PlayerPrefKeys::TUTORIAL_LIST_INDEX:
      return "TUTORIAL_LIST_INDEX";
    case PlayerPrefKeys::TUTORIAL_STEP_INDEX:
      return "TUTORIAL_STEP_INDEX";
  }
  // Reached only by a number cast to the enum: 9 gives "9".
  return std::to_string(static_cast<int>(key));
}

void PlayerPrefController::OnCreate() {
  if (RegisterOrLeave()) eng::DontDestroyOnLoad(Owner());
}

bool PlayerPrefController::Set(PlayerPrefKeys key, const std::any& value) {
  const std::string name = PlayerPrefKeyName(key);
  std::string buffer;
  if (const auto* i = std::any_cast<int>(&value)) {
    eng::Prefs::SetInt(name, *i);
  } else if (const std::string* s = AsString(value, buffer)) {
    eng::Prefs::SetString(name, *s);
  } else if (const auto* f = std::any_cast<float>(&value)) {
    eng::Prefs::SetFloat(name, *f);
  } else {
    eng::Log::Warning(std::string("PlayerPref Exception : ") + kWrongType, this);
    return false;
  }
  return true;
}

std::any PlayerPrefController::Get(PlayerPrefKeys key, const std::any& defaultValue) {
  const std::string name = PlayerPrefKeyName(key);
  std::string buffer;
  // The result holds the default's type, so a caller passing 0 must cast back to int.
  if (const auto* i = std::any_cast<int>(&defaultValue)) return eng::Prefs::GetInt(name, *i);
  if (const std::string* s = AsString(defaultValue, buffer)) return eng::Prefs::GetString(name, *s);
  if (const auto* f = std::any_cast<float>(&defaultValue)) return eng::Prefs::GetFloat(name, *f);
  // The caller gets its own default back, never the failure's text as a value.
  eng::Log::Warning(std::string("Exception : ") + kWrongType, this);
  return defaultValue;
}
