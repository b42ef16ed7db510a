/*
 * Forwards typed reads and writes to the KeyValueStore registered with Service. It holds no values
 * of its own, so everything set here lives in the store and is shared with any code that uses the
 * store directly. Calls need a store registered with Service first.
 */
#pragma once
// Game code's door to the engine's key-value store: Prefs::GetInt("AB_Key")
// forwards to the running engine's key-value store.
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/storage/KeyValueStore.h"

namespace eng {

class Prefs {
 public:
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
  static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Store().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }

 private:
  // Looked up on every call and not kept in a static, so no reference to one engine's store
  // lingers when another engine starts in the same process.
  static KeyValueStore& Store() { return Service<KeyValueStore>::Get(); }
};

}  // namespace eng
