#pragma once
// The member detail card: an overlay canvas "CharacterCanvas" whose card
// (hidden until a member or a portrait is tapped) shows the portrait on its
// background colour, the first name and age, the three attributes, income
// and population per second and the job line, each value with its shadow,
// and has a close button. Game time cannot resume while the card is open.
#include "core/time/TimeManager.h"
#include "court/cards/CardLibrary.h"
#include "court/family/CharacterCanvasHandler.h"
#include "engine/scene/Scene.h"

CharacterCanvasHandler& BuildCharacterCanvas(eng::Scene& scene, const CardLibrary& cards, TimeManager& time);
