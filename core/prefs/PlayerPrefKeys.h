#pragma once
// The keys of the typed key-value wrapper; each is stored under its own name
// ("TUTORIAL_STEP_INDEX").
#include <string>

enum class PlayerPrefKeys {
  TEST_KEY_1 = 0,
  TEST_KEY_2 = 1,
  TEST_KEY_3 = 2,
  TEST_KEY_4 = 3,
  TUTORIAL_LIST_INDEX = 4,
  TUTORIAL_STEP_INDEX = 5,
};

// The member's name; the number as text for a value outside the list.
std::string PlayerPrefKeyName(PlayerPrefKeys key);
