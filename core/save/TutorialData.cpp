/*
 * Sets up the tutorial and unlock record, can mark a fixed group of its flags as done, and names
 * its fields for the save file. The constructor supplies the defaults that are not zero or false,
 * and the header initialisers cover the rest. RecordClass hands the serializer the table that
 * Describe fills, in which each saved name is tied to one member. A new saved member therefore
 * needs an initial value and a Field line, plus an entry in SetBypassData if the bypass should set
 * it.
 */
#include "core/save/TutorialData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// These values replace the zero and false initialisers of the header, so MapActiveLimit begins at
// 15000 and not at 0. Members left out here keep their header value.
TutorialData::TutorialData()
    : MapActiveLimit(15000),
      AdministrativeActiveLimit(10000),
      TycoonActiveLimit(25000),
      MissionActionCountdown(30),
      CanTreeBackInfoActivate(true) {
  // Runs in the body, once every member holds its default, so the migration starts from a complete
  // object.
  CheckNewFields();
}

// Only turns flags on, so calling it twice changes nothing more. Five bools are left as they were:
// CanMapMissionActivation, IsReturnTutorialWillShow, CanTreeBackInfoActivate, IsForcedLeaveTycoon
// and IsForcedLeaveTycoonShowed. The numbers also stay, so TycoonStep can still be 0 while
// TycoonStepsCompleted is true.
void TutorialData::SetBypassData() {
  // The list holds addresses, so the loop writes into this object; a list of plain bools would
  // only change copies.
  for (bool* flag : {&TycoonStepsCompleted,
                     &MissionsActivated,
                     &MissionActionActivated,
                     &IsMinisterTutorialCompleted,
                     &IsMapTutorialCompleted,
                     &MapAttackTutorialCompleted,
                     &IsMapTycoonTutorialCompleted,
                     &IsMapTycoonActivationTutorialCompleted,
                     &IsBrightwindCarriedTutorialCompleted,
                     &IsResourceTutorialCompleted,
                     &IsMapActive,
                     &IsTycoonActive,
                     &IsDiceRollActive,
                     &IsAdministrativeActive,
                     &CanDiceRollActived,
                     &CanShowTradeTutorial,
                     &IsTradeTutorialShowed,
                     &IsTradeTutorialPlayed,
                     &IsTradeTutorialFinished,
                     &Land8InfoCompleted,
                     &Land14InfoCompleted,
                     &Land31InfoCompleted,
                     &Land38InfoCompleted,
                     &Land60InfoCompleted,
                     &Stage3OpenerCompleted,
                     &Stage4OpenerCompleted,
                     &FirstStageAB1,
                     &FirstStageAB2,
                     &MapLookTutorial,
                     &LastLandTutorialCompleted}) {
    *flag = true;
  }
}

// Goes with RecordObject in the header: one gives the field table, the other the address of the
// object it applies to, so a record can be handled through its base class.
const eng::ClassInfo& TutorialData::RecordClass() const {
  return eng::ClassMap<TutorialData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<TutorialData>::Describe(eng::ClassMap<TutorialData>& m) {
  using T = TutorialData;
  // The quoted names belong to the save format. A C++ member can be renamed freely, but changing
  // its string breaks the match with existing files.
  m.Type("TutorialData").Base<BaseData>();
  m.Field("IsMinisterTutorialCompleted", &T::IsMinisterTutorialCompleted);
  m.Field("IsMapTutorialCompleted", &T::IsMapTutorialCompleted);
  m.Field("MapAttackTutorialCompleted", &T::MapAttackTutorialCompleted);
  m.Field("IsMapTycoonTutorialCompleted", &T::IsMapTycoonTutorialCompleted);
  m.Field("IsMapTycoonActivationTutorialCompleted", &T::IsMapTycoonActivationTutorialCompleted);
  m.Field("IsBrightwindCarriedTutorialCompleted", &T::IsBrightwindCarriedTutorialCompleted);
  m.Field("CanMapMissionActivation", &T::CanMapMissionActivation);
  m.Field("IsResourceTutorialCompleted", &T::IsResourceTutorialCompleted);
  m.Field("IsMapActive", &T::IsMapActive);
  m.Field("IsTycoonActive", &T::IsTycoonActive);
  m.Field("IsDiceRollActive", &T::IsDiceRollActive);
  m.Field("IsAdministrativeActive", &T::IsAdministrativeActive);
  m.Field("CanDiceRollActived", &T::CanDiceRollActived);
  m.Field("MapActiveLimit", &T::MapActiveLimit);  // the population that opens the map (15000)
  // the population that opens the cabinet (10000)
  m.Field("AdministrativeActiveLimit", &T::AdministrativeActiveLimit);
  m.Field("TycoonActiveLimit", &T::TycoonActiveLimit);  // the population that opens the village (25000)
  m.Field("TycoonStep", &T::TycoonStep);
  m.Field("TycoonSubStep", &T::TycoonSubStep);
  m.Field("TycoonStepsCompleted", &T::TycoonStepsCompleted);
  m.Field("MissionsActivated", &T::MissionsActivated);
  m.Field("MissionActionActivated", &T::MissionActionActivated);
  m.Field("MissionActionCountdown", &T::MissionActionCountdown);
  m.Field("IsReturnTutorialWillShow", &T::IsReturnTutorialWillShow);
  // times the village's return hint was shown
  m.Field("TreeBackInfoActivatedCount", &T::TreeBackInfoActivatedCount);
  // seconds toward the next return hint
  m.Field("TreeBackInfoActivatedCounter", &T::TreeBackInfoActivatedCounter);
  // Starts true, unlike the other flags here, because the constructor sets it.
  m.Field("CanTreeBackInfoActivate", &T::CanTreeBackInfoActivate);
  m.Field("CanShowTradeTutorial", &T::CanShowTradeTutorial);
  m.Field("IsTradeTutorialShowed", &T::IsTradeTutorialShowed);
  m.Field("IsTradeTutorialPlayed", &T::IsTradeTutorialPlayed);
  m.Field("IsTradeTutorialFinished", &T::IsTradeTutorialFinished);
  m.Field("Land8InfoCompleted", &T::Land8InfoCompleted);
  m.Field("Land14InfoCompleted", &T::Land14InfoCompleted);
  m.Field("Land31InfoCompleted", &T::Land31InfoCompleted);
  m.Field("Land38InfoCompleted", &T::Land38InfoCompleted);
  m.Field("Land60InfoCompleted", &T::Land60InfoCompleted);
  m.Field("Stage3OpenerCompleted", &T::Stage3OpenerCompleted);
  m.Field("Stage4OpenerCompleted", &T::Stage4OpenerCompleted);
  m.Field("FirstStageAB1", &T::FirstStageAB1);
  m.Field("FirstStageAB2", &T::FirstStageAB2);
  m.Field("MapLookTutorial", &T::MapLookTutorial);
  m.Field("LastLandTutorialCompleted", &T::LastLandTutorialCompleted);
  m.Field("IsForcedLeaveTycoon", &T::IsForcedLeaveTycoon);
  m.Field("IsForcedLeaveTycoonShowed", &T::IsForcedLeaveTycoonShowed);
}
