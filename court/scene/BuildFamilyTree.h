#pragma once
// Puts the dynasty into the game scene: the family tree with its member and
// fake land owner templates and its lines, the saved side of the tree, the
// portraits, names and title badges from content/family/Dynasty.json and the
// name lists, the job and title services, the cabinet's manager, the gender
// choice and the member detail card. The tree follows the game state: in
// TREE_VIEW at its family-view place, elsewhere out of sight.
//
//   FamilyObjects family = BuildFamilyTree(scene, core, cards);
#include <filesystem>

#include "core/scene/BuildCoreObjects.h"
#include "court/cards/CardLibrary.h"
#include "court/family/CharacterCanvasHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/GenderSelectionManager.h"
#include "court/family/LineGenerator.h"
#include "court/jobs/JobManager.h"
#include "court/jobs/TitleManager.h"
#include "court/ministers/MinisterManager.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "court/portraits/TitleIconGenerator.h"
#include "court/scene/DynastyContent.h"
#include "engine/scene/Scene.h"

struct FamilyObjects {
  FamilyTreeManager& tree;
  FamilyTreeSaveLoad& saves;
  LineGenerator& lines;
  IconGenerator& icons;
  NameGenerator& names;
  TitleIconGenerator& titleIcons;
  JobManager& jobs;
  TitleManager& titles;
  MinisterManager& ministers;
  GenderSelectionManager& genderSelection;
  CharacterCanvasHandler& characterCanvas;
};

// Objects at the scene's root: "FamilyTree" (with its child "Lines"),
// "FamilyTreeSaveLoad", "FakeLandOwners", "IconGenerator", "NameGenerator",
// "TitleIconGenerator", "JobManager", "TitleManager", "MinisterManager",
// "GenderSelectionManager" and the canvas "CharacterCanvas".
FamilyObjects BuildFamilyTree(eng::Scene& scene, CoreObjects& core, const CardLibrary& cards,
                              const std::filesystem::path& dynastyFile);
