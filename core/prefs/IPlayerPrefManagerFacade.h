#pragma once
// The level-progress and theme keys as the game's key-value wrapper offers
// them: the same four operations as the save plugin's facade.
#include "core/prefs/plugin/IPlayerPrefManagerFacade.h"

class IPlayerPrefManagerFacade : public Wrenfall::SaveLoadManager::IPlayerPrefManagerFacade {};
