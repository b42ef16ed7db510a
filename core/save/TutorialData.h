#pragma once
// Tutorial flags and the unlock state of the map, village, board and
// administrative views.
#include <cstdint>

#include "core/save/BaseData.h"
#include "engine/serial/FieldTypes.h"

class TutorialData : public BaseData {
 public:
  bool IsMinisterTutorialCompleted = false;
  bool IsMapTutorialCompleted = false;
  bool MapAttackTutorialCompleted = false;
  bool IsMapTycoonTutorialCompleted = false;
  bool IsMapTycoonActivationTutorialCompleted = false;
  bool IsBrightwindCarriedTutorialCompleted = false;
  bool CanMapMissionActivation = false;
  bool IsResourceTutorialCompleted = false;
  bool IsMapActive = false;
  bool IsTycoonActive = false;
  bool IsDiceRollActive = false;
  bool IsAdministrativeActive = false;
  bool CanDiceRollActived = false;
  std::int32_t MapActiveLimit = 0;
  std::int32_t AdministrativeActiveLimit = 0;
  std::int32_t TycoonActiveLimit = 0;
  std::int32_t TycoonStep = 0;
  std::int32_t TycoonSubStep = 0;
  bool TycoonStepsCompleted = false;
  bool MissionsActivated = false;
  bool MissionActionActivated = false;
  std::int32_t MissionActionCountdown = 0;
  bool IsReturnTutorialWillShow = false;
  std::int32_t TreeBackInfoActivatedCount = 0;
  float TreeBackInfoActivatedCounter = 0;
  bool CanTreeBackInfoActivate = false;
  bool CanShowTradeTutorial = false;
  bool IsTradeTutorialShowed = false;
  bool IsTradeTutorialPlayed = false;
  bool IsTradeTutorialFinished = false;
  bool Land8InfoCompleted = false;
  bool Land14InfoCompleted = false;
  bool Land31InfoCompleted = false;
  bool Land38InfoCompleted = false;
  bool Land60InfoCompleted = false;
  bool Stage3OpenerCompleted = false;
  bool Stage4OpenerCompleted = false;
  bool FirstStageAB1 = false;
  bool FirstStageAB2 = false;
  bool MapLookTutorial = false;
  bool LastLandTutorialCompleted = false;
  bool IsForcedLeaveTycoon = false;
  bool IsForcedLeaveTycoonShowed = false;

  // The defaults (limits 15000 / 10000 / 25000, countdown 30, the back-to-tree
  // hint allowed); runs the migration.
  TutorialData();

  // Marks every tutorial and unlock of the developer bypass as done.
  void SetBypassData();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of TutorialData.cpp.
template <>
struct eng::ClassMapOf<TutorialData> {
  static void Describe(eng::ClassMap<TutorialData>& m);
};
