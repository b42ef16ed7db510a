#pragma once
// The first-run choice on its canvas "GenderSelectionCanvas" (hidden until
// a new game asks for it): the title, the choice buttons "KingButton" and
// "QueenButton" with their highlights, and "ContinueButton", which cannot
// be pressed before a choice is made.
#include "court/cards/CardLibrary.h"
#include "court/family/GenderSelectionHandler.h"
#include "court/family/GenderSelectionManager.h"
#include "engine/scene/Scene.h"

GenderSelectionHandler& BuildGenderSelection(eng::Scene& scene, GenderSelectionManager& manager,
                                             const CardLibrary& cards);
