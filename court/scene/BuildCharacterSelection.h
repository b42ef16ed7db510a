#pragma once
// The member selection panel on its canvas "CharacterSelectionCanvas" (drawn
// over the views and the cabinet): "SelectionPanel" with its title and
// shadow, its close button "Exit" (or the blank "NoExit" when the choice has
// no way out) and a scrolling list "Content" whose first two entries are
// the rewarded landlord entry and its slot; every other entry is a row made
// from the panel's row template (portrait, name, age, the three attributes,
// income per second). The panel counts as a panel during which game time
// cannot resume.
#include "core/time/TimeManager.h"
#include "court/cards/CardLibrary.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

CharacterSelectionCanvasHandler& BuildCharacterSelection(eng::Scene& scene, const CardLibrary& cards,
                                                         TimeManager& time);

// One row of the list: a CharacterDataHandler on a button.
eng::AssetRef<eng::ObjectTemplate> CharacterRowTemplate(const CardLibrary& cards);
