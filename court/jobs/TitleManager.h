#pragma once
// Moves a member's noble title one step up or down its sex's title list
// (NONE .. KING or QUEEN); the ends stay where they are.
#include "core/singleton/Singleton.h"

class Character;

class TitleManager : public Singleton<TitleManager> {
 public:
  void IncreaseTitle(Character& character);
  void DecreaseTitle(Character& character);
};
