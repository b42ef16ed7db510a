#pragma once
// Puts the court into a game scene built by BuildCoreObjects and
// BuildPresentationObjects: reads the decision card content (registering
// every card, answer, result, text and job asset in the resources, so that
// the language loader rewrites them when the scene's creation steps run),
// adds the decision engine and hands the cards and words that other
// managers take by field name to them.
//
//   CourtObjects court = BuildCourtObjects(scene, core, view);
#include <filesystem>

#include "core/scene/BuildCoreObjects.h"
#include "court/actions/ActionManager.h"
#include "court/cards/CardLibrary.h"
#include "engine/scene/Scene.h"
#include "presentation/scene/BuildPresentationObjects.h"

struct CourtObjectsOptions {
  // The card content; empty means "<contentDir>/cards" of the current engine.
  std::filesystem::path cardsDir;
};

struct CourtObjects {
  CardLibrary cards;
  ActionManager& actions;
};

// Object "ActionManager" at the scene's root. Sets TimeManager.LoanFailed and
// LoanPayed, the TextManager's words and the content tables' mission texts of
// every A/B group from the content.
CourtObjects BuildCourtObjects(eng::Scene& scene, CoreObjects& core, PresentationObjects& view,
                               const CourtObjectsOptions& options = {});
