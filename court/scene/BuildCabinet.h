#pragma once
// The cabinet on the administration view's canvas: the panel "CabinetPanel"
// with its title, its back button (to the view the player came from; not
// pressable during the minister tutorial) and the five posts
// "EconomyMinister", "MilitaryMinister", "InteriorMinister",
// "DiplomacyMinister" and "ReligionMinister", each with its faces "Locked"
// (the lock text), "Empty" (the appoint button) and "Assigned" (portrait,
// name, age, attributes, what the holder adds and the dismiss button); the
// dismissal question "FirePanel"; and the two notices on canvases of their
// own, "MinisterUnlockCanvas" and "MinisterDeadCanvas", registered as
// pop-ups, whose button leads to the cabinet.
#include "core/state/GameStateManager.h"
#include "court/cards/CardLibrary.h"
#include "court/ministers/MinisterManager.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/popup/PopUpManager.h"

struct CabinetObjects {
  MinisterManager& manager;
  EconomyMinister& economy;
  MilitaryMinister& military;
  InteriorMinister& interior;
  DiplomacyMinister& diplomacy;
  ReligionMinister& religion;
  eng::SceneObject& firePanel;
  eng::SceneObject& unlockNotice;
  eng::SceneObject& deadNotice;
};

CabinetObjects BuildCabinet(eng::Scene& scene, MinisterManager& manager,
                            eng::SceneObject& administrativeCanvas,
                            CharacterSelectionCanvasHandler& selection, PopUpManager& popUps,
                            GameStateManager& states, const CardLibrary& cards);
