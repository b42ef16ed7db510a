#include "core/save/TutorialData.h"

#include "core/save/SaveClassMaps.h"

TutorialData::TutorialData()
    : MapActiveLimit(15000),
      AdministrativeActiveLimit(10000),
      TycoonActiveLimit(25000),
      MissionActionCountdown(30),
      CanTreeBackInfoActivate(true) {
  CheckNewFields();
}

void TutorialData::SetBypassData() {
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

const eng::ClassInfo& TutorialData::RecordClass() const {
  return eng::ClassMap<TutorialData>::Info();
}
