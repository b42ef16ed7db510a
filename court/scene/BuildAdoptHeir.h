#pragma once
// The adoption offer of the family view: the object "AdoptHeirManager" at the
// scene's root, its offer button "AdoptHeirButton" (the heir's baby portrait)
// on the family view's canvas and its pop-up "AdoptHeirPopup" on the canvas
// "AdoptHeirCanvas": title, portrait, name, age and the three attributes, the
// claim button "AdoptButton" (a rewarded advertisement, wired by the
// services) and a close button. The pop-up is a registered pop-up, so cards
// and other automatic flows wait while it is open. Button and pop-up are
// built hidden.
#include "court/adopt/AdoptHeirManager.h"
#include "court/cards/CardLibrary.h"
#include "engine/scene/Scene.h"
#include "presentation/popup/PopUpManager.h"

struct AdoptHeirObjects {
  AdoptHeirManager& manager;
  eng::Button& offerButton;
  eng::SceneObject& popup;
  eng::Button& adoptButton;
};

AdoptHeirObjects BuildAdoptHeir(eng::Scene& scene, const CardLibrary& cards,
                                eng::SceneObject& familyViewCanvas, PopUpManager& popUps);
