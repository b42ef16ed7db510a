/*
 * Steps a member's title by one through Utility's enum helpers, reading the man's or the woman's
 * title by sex. SetTitle receives a bare number, which has meaning only together with IsMale.
 */
#include "court/jobs/TitleManager.h"

#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitles.h"

void TitleManager::IncreaseTitle(Character& character) {
  if (character.IsMale)
    character.SetTitle(static_cast<int>(Utility::IncreaseEnum(character.ManTitle)));
  else
    character.SetTitle(static_cast<int>(Utility::IncreaseEnum(character.WomanTitle)));
}

void TitleManager::DecreaseTitle(Character& character) {
  if (character.IsMale)
    character.SetTitle(static_cast<int>(Utility::DecreaseEnum(character.ManTitle)));
  else
    character.SetTitle(static_cast<int>(Utility::DecreaseEnum(character.WomanTitle)));
}
