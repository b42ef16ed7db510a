/*
 * Advances the timers from a single frame delta in OnUpdate, writing the saved ones straight into
 * the published save graph, and runs OneSecondStep when the accumulator reaches a second. The
 * graph and the game state are looked up afresh through small helpers, so replacing the save needs
 * no rebinding here. OnStart has to load PlayTime before the first update, since OnUpdate later
 * writes that value back over the stored one. Closed pop-ups arrive separately, through the
 * followed events.
 */
#include "core/time/PlayTimeManager.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/GameProgressData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/MapData.h"
#include "core/save/MissionData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/time/TimeManager.h"
#include "core/util/Utility.h"
#include "engine/time/Time.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

GameStates CurrentState() {
  const GameStateManager* states = GameStateManager::Instance();
  // Without a manager the answer is MAIN_MENU, which matches none of the view branches below, so
  // no view time is counted.
  return states ? states->GetCurrentGameState() : GameStates::MAIN_MENU;
}

bool IsTimeActive() {
  const TimeManager* time = TimeManager::RegisteredInstance();
  return time && time->IsTimeActive();
}

// The member pointer picks the counter, so the three getters share this code. With a limit of 300
// and a counter at 295.5, 4.5 s are left and the cast cuts them to 4; without a time record the
// full limit is shown.
std::string Remaining(float limit, const TimeData* time, float TimeData::*counter) {
  const float left = limit - (time ? time->*counter : 0.0f);
  return Utility::ConvertSecondsToMinutes(static_cast<int>(left));
}

// A cooldown that counts while its flag is set; at the limit it is over.
void CountCooldown(float dt, float limit, bool& active, float& counter) {
  if (!active) return;
  counter += dt;
  if (counter < limit) return;
  // Time beyond the limit is dropped, so the next cooldown starts from a full interval.
  counter = 0;
  active = false;
}

// The text is kept when it already reads so: a new one each second is work for nothing.
void SetGameType(GameProgressData& progress, const char* type) {
  if (!(progress.game_type == type)) progress.game_type = type;
}

}  // namespace

// A float near 524288 s (about six days) has steps of 0.0625 s, so adding a 0.016 s frame to it
// would round away to nothing. The double keeps such small parts until they add up to a step the
// float can show.
void PlayTimeManager::PreciseSeconds::Add(float& saved, float dt) {
  // A saved value that differs from the last one written here was changed elsewhere, for example
  // by a loaded save, and becomes the new base.
  if (!seeded || saved != written) sum = saved;
  seeded = true;
  sum += dt;
  saved = written = static_cast<float>(sum);
}

std::string PlayTimeManager::GetRemaningMoneyTime() const {
  const GameData* game = Game();
  return Remaining(_moneyTimerLimit, game ? game->Time.get() : nullptr, &TimeData::DiplomacyMoneyCounter);
}

std::string PlayTimeManager::GetRemaningPopulationTime() const {
  const GameData* game = Game();
  return Remaining(_populationCounterLimit, game ? game->Time.get() : nullptr,
                   &TimeData::DiplomacyPopulationCounter);
}

std::string PlayTimeManager::GetRemaningRecruitTime() const {
  const GameData* game = Game();
  return Remaining(_recruitCounterLimit, game ? game->Time.get() : nullptr,
                   &TimeData::DiplomacyRecruitCounter);
}

float PlayTimeManager::GetAIAttackCounter() const {
  const GameData* game = Game();
  const int lands = game && game->Map ? game->Map->GetKingdomTotalLandCount(KingdomFamily::DERADUR) : 0;
  const DataManager* data = DataManager::RegisteredInstance();
  if (!data) return kDefaultAIAttackCounter;
  // The key string is rebuilt only when the group changes, which spares an allocation on most map
  // frames.
  if (const int group = Utility::GetLandGroupIndex(lands); group != aiAttackGroup_) {
    aiAttackGroup_ = group;
    aiAttackKey_ = kAIAttackCounterKey + std::to_string(group);
  }
  const auto row = data->GetFloatData(aiAttackKey_);
  return row ? row->Value : kDefaultAIAttackCounter;
}

void PlayTimeManager::OnStart() {
  // A duplicate must not subscribe, or each closed pop-up would be counted twice.
  if (IsDuplicate()) return;
  GameData* game = Game();
  PlayTime = game ? game->GetFloat(kPlayTimeKey, 0) : 0;
  popUpClosed_.Subscribe();
}

void PlayTimeManager::OnDestroy() {
  popUpClosed_.Unsubscribe();
  Singleton<PlayTimeManager>::OnDestroy();
}

void PlayTimeManager::OnUpdate() {
  if (IsDuplicate()) return;
  GameData* game = Game();
  if (!game) return;
  const float dt = eng::Time::DeltaTime();
  const GameStates state = CurrentState();

  PlayTime += dt;
  _playTimerUpdateCounter += dt;
  // Restarting at 0 only shifts the moment of the next write; PlayTime itself loses nothing.
  if (_playTimerUpdateCounter >= _playTimeSaveInterval) {
    _playTimerUpdateCounter = 0;
    game->SetFloat(kPlayTimeKey, static_cast<float>(PlayTime));
  }

  if (TimeData* time = game->Time.get()) {
    if (state == GameStates::MAP_VIEW) {
      mapTime_.Add(time->MapTime, dt);
      // While a capture is pending the counter stands still, so the next interval begins only
      // after the flag has been cleared. The limit is read each frame and can change in mid-count
      // when the number of lands does.
      if (!CanLandTaken) {
        time->LandCaptureCounter += dt;
        if (time->LandCaptureCounter >= GetAIAttackCounter()) {
          CanLandTaken = true;
          time->LandCaptureCounter = 0;
        }
      }
    } else if (state == GameStates::TYCOON) {
      tycoonTime_.Add(time->TycoonTime, dt);
    } else if (state == GameStates::TREE_VIEW) {
      treeTime_.Add(time->TreeTime, dt);
    }
    // Outside the view branches on purpose of their rule: cooldowns run down in every state, not
    // just in the three views.
    CountCooldown(dt, _moneyTimerLimit, time->IsMoneyCounterActive, time->DiplomacyMoneyCounter);
    CountCooldown(dt, _populationCounterLimit, time->IsPopulationCounterActive,
                  time->DiplomacyPopulationCounter);
    CountCooldown(dt, _recruitCounterLimit, time->IsRecruitCounterActive, time->DiplomacyRecruitCounter);
  }

  // When one of these conditions fails the counter pauses and keeps its value; it does not start
  // over.
  if (state == GameStates::TREE_VIEW && !PopUpQuery::IsPopUpActive() && IsTimeActive()) {
    _lowIncomeActionCounter += dt;
    if (_lowIncomeActionCounter > _lowIncomeActionTriggerLimit) {
      _lowIncomeActionCounter = 0;
      if (const auto& raise = RaiseLowPersonEvent.Get()) raise();
    }
  }

  if (TutorialData* tutorial = game->Tutorial.get()) {
    // The count is only read here; at 3 or more the hint timer stops for good unless the count is
    // lowered. A hint still waiting in CanTreeBackInfoActivate also holds the timer.
    if (tutorial->IsTycoonActive && tutorial->TycoonStepsCompleted &&
        tutorial->TreeBackInfoActivatedCount <= 2 && !tutorial->CanTreeBackInfoActivate) {
      tutorial->TreeBackInfoActivatedCounter += dt;
      if (tutorial->TreeBackInfoActivatedCounter > _treeBackInfoTriggerLimit) {
        tutorial->TreeBackInfoActivatedCounter = 0;
        tutorial->CanTreeBackInfoActivate = true;
      }
    }
    if (tutorial->MissionsActivated) {
      _missionTimer += dt;
      if (_missionTimer > _missionMultiplierInterval) {
        _missionTimer = 0;
        if (game->Mission) game->Mission->MissionMultiplierCount += 1;
        // Raised even when there is no mission record to increase.
        OnMissionMultiplierChange->Raise();
      }
    }
  }

  // With 0.9 held, a frame of 0.2 s gives 1.1: one step runs and 0.1 is carried over.
  delta += dt;
  if (delta >= 1) {
    // Once per frame however long it was; the part of a second beyond the
    // whole seconds is carried, so the count keeps up with the clock.
    delta -= std::floor(delta);
    OneSecondStep();
  }
}

void PlayTimeManager::OneSecondStep() {
  GameData* game = Game();
  if (!game) return;
  // Created on demand, so a save without this record starts counting from its defaults.
  if (!game->progressData) game->progressData = std::make_shared<GameProgressData>();
  GameProgressData& progress = *game->progressData;
  const TutorialData* tutorial = game->Tutorial.get();
  const bool dice = tutorial && tutorial->IsDiceRollActive;
  const bool tycoon = tutorial && tutorial->IsTycoonActive;

  progress.total_duration += 1;
  if (dice) progress.total_duration_since_dice_unlocked += 1;
  if (tycoon) progress.total_duration_since_tycoon_unlocked += 1;
  // In TREE_VIEW with dice unlocked and tycoon not, one step adds 1 to four counters: the total,
  // the total since dice, the tree time and the tree time since dice. States without a case add to
  // the totals only and leave game_type as it was.
  switch (CurrentState()) {
    case GameStates::TREE_VIEW:
      progress.tree_duration += 1;
      SetGameType(progress, "tree");
      if (dice) progress.tree_duration_since_dice_unlocked += 1;
      if (tycoon) progress.tree_duration_since_tycoon_unlocked += 1;
      break;
    case GameStates::MAP_VIEW:
      progress.map_duration += 1;
      SetGameType(progress, "map");
      if (dice) progress.map_duration_since_dice_unlocked += 1;
      if (tycoon) progress.map_duration_since_tycoon_unlocked += 1;
      break;
    case GameStates::TYCOON:
      // Counted without looking at the tycoon flag, unlike the other since-unlocked counters of
      // that mode.
      progress.tycoon_duration_since_tycoon_unlocked += 1;
      SetGameType(progress, "tycoon");
      break;
    case GameStates::ROLL_DICE:
      progress.dice_duration_since_dice_unlocked += 1;
      SetGameType(progress, "dice");
      if (tycoon) progress.dice_duration_since_tycoon_unlocked += 1;
      break;
    default:
      break;
  }
  // Comes last so that the announcement follows the updated counters.
  GameProgressData::OnAllTimersUpdated();
}

void PlayTimeManager::OnActionPopUpClosed() {
  GameData* game = Game();
  if (game && game->progressData) {
    const GameStates state = CurrentState();
    if (state == GameStates::TREE_VIEW) game->progressData->tree_questions_answered += 1;
    if (state == GameStates::MAP_VIEW) game->progressData->map_questions_answered += 1;
  }
  // Announced for every closed pop-up, even in a state that counts no answer or without a progress
  // record.
  GameProgressData::OnActionCompleted();
}
