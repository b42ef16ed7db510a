#pragma once
// The member detail card: an overlay canvas "CharacterCanvas" whose card
// (hidden until a member is tapped) shows the person's name and age and has
// a close button.
#include "court/family/CharacterCanvasHandler.h"
#include "engine/scene/Scene.h"

CharacterCanvasHandler& BuildCharacterCanvas(eng::Scene& scene);
