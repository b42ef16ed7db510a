#pragma once
// Puts the court into a game scene built by BuildCoreObjects and
// BuildPresentationObjects: reads the decision card content (registering
// every card, answer, result, text and job asset in the resources, so that
// the language loader rewrites them when the scene's creation steps run),
// adds the decision engine with its card lists, pop-up and ruler's choice,
// and the family tree with its services, and hands the cards and words that
// other managers take by field name to them. The decision engine follows
// the game state, and the calendar's loan check reaches the kingdom's money
// and the engine's king cards through it.
//
//   CourtObjects court = BuildCourtObjects(scene, core, view);
#include <filesystem>

#include "core/scene/BuildCoreObjects.h"
#include "court/actions/ActionManager.h"
#include "court/cards/CardLibrary.h"
#include "court/scene/BuildAdoptHeir.h"
#include "court/scene/BuildCabinet.h"
#include "court/scene/BuildFamilyTree.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/scene/Scene.h"
#include "presentation/scene/BuildPresentationObjects.h"

struct CourtObjectsOptions {
  // The card content; empty means "<contentDir>/cards" of the current engine.
  std::filesystem::path cardsDir;
  // The dynasty's designer data; empty means "<contentDir>/family/Dynasty.json".
  std::filesystem::path dynastyFile;
};

struct CourtObjects {
  CardLibrary cards;
  ActionManager& actions;
  FamilyObjects family;
  CharacterSelectionCanvasHandler& selection;
  CabinetObjects cabinet;
  AdoptHeirObjects adopt;
};

// Object "ActionManager" at the scene's root, the decision pop-up
// (BuildDecisionPopUp.h) and the member selection panel
// (BuildCharacterSelection), then the dynasty (BuildFamilyTree) and the
// cabinet on the administration view (BuildCabinet), and the adoption offer
// on the family view (BuildAdoptHeir). Sets TimeManager.LoanFailed and
// LoanPayed, the TextManager's words and the content tables' mission texts
// of every A/B group from the content, and connects the decision engine's
// events to the earlier parts that follow them (ConnectCourtEvents).
CourtObjects BuildCourtObjects(eng::Scene& scene, CoreObjects& core, PresentationObjects& view,
                               const CourtObjectsOptions& options = {});
