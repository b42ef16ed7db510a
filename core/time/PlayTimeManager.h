#pragma once
// The player's total play time and the timers that belong to no single view,
// run on the frame loop: the seconds spent in each view, the interval after
// which a rival kingdom may capture a land, the three diplomacy cooldowns,
// the low-income decision card, the village's hint to return to the family
// view, the mission reward multiplier and, once a second, the analytics
// duration counters. Each timer only counts; what happens when it runs out
// is a flag, a counter or a call into the part of the game that owns it.
//
// All timers use frame time: they stop while the app is paused and do not
// catch up. The play time ("PlayTime" in the save's float store), the view
// times, the rival capture and diplomacy counters, the return hint's
// counters and the mission multiplier live in the save and continue across
// starts; the other counters start afresh (the low-income timer at 60 s, so
// the first card comes after just over 120 s).
//
// The decision engine comes later in the build order: its builder installs
// RaiseLowPersonEvent and subscribes OnActionPopUpClosed to the engine's
// pop-up-closed event through ActionPopUpClosed().
#include <functional>
#include <string>
#include "core/neighbours/SceneHook.h"

#include "core/singleton/Singleton.h"
#include "core/util/FollowedEvents.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class PlayTimeManager : public Singleton<PlayTimeManager> {
 public:
  static constexpr const char* kPlayTimeKey = "PlayTime";
  static constexpr const char* kAIAttackCounterKey = "AIAttackCounter_";
  static constexpr float kDefaultAIAttackCounter = 300;

  // Total seconds played, counted in double precision (a float stops
  // growing by a frame's time after some days of play); the save keeps it
  // as a float.
  double PlayTime = 0;
  // A rival capture is due: set here, read and cleared by the map when a
  // decision pop-up closes.
  bool CanLandTaken = false;
  float _moneyTimerLimit = 300;
  float _populationCounterLimit = 300;
  float _recruitCounterLimit = 60;
  float _lowIncomeActionTriggerLimit = 180;
  float _missionMultiplierInterval = 30;
  float _treeBackInfoTriggerLimit = 75;
  float _playTimeSaveInterval = 10;
  float _diceBoardActivationTime = 1200;
  float _playTimerUpdateCounter = 0;
  float _lowIncomeActionCounter = 60;
  float _missionTimer = 0;
  float _shieldedLandTimer = 0;
  // Raised at each mission multiplier step (the mission cards redraw their reward).
  static inline eng::ProcessStatic<eng::Event<>> OnMissionMultiplierChange{};
  // One-second accumulator of the analytics durations; a step keeps the
  // fraction of a second beyond it.
  float delta = 0;

  // The decision engine's RaiseLowPersonEvent: queues a low-income card for
  // the living adult member with the lowest income. Unset, the timer still
  // runs and nothing is queued.
  static inline SceneHook<void()> RaiseLowPersonEvent{"PlayTimeManager.RaiseLowPersonEvent",
                                                      SceneHookScope::Process};

  // The cooldown's limit minus its saved counter, cut to whole seconds, as
  // minutes and seconds ("0:04"); shown on the diplomacy options.
  std::string GetRemaningMoneyTime() const;
  std::string GetRemaningPopulationTime() const;
  std::string GetRemaningRecruitTime() const;
  float DiceBoardActivationTime() const { return _diceBoardActivationTime; }
  // Seconds between rival captures: the content float "AIAttackCounter_"
  // followed by the land group of the player's lands (1 to 16); 300 when
  // the row (or the content) is missing.
  float GetAIAttackCounter() const;

  // A decision pop-up closed: counts an answered question of the family or
  // map view, then announces a completed action to the analytics.
  void OnActionPopUpClosed();
  // The events OnActionPopUpClosed follows (the decision engine's builder adds
  // its pop-up-closed event); subscribed in the start step, dropped when destroyed.
  FollowedEvents& ActionPopUpClosed() { return popUpClosed_; }

  // Reads the play time from the save and subscribes OnActionPopUpClosed.
  void OnStart() override;
  // The steps of one frame, in order: play time, view time with the rival
  // capture timer, diplomacy cooldowns, low-income card, return hint,
  // mission multiplier, analytics seconds.
  void OnUpdate() override;
  void OnDestroy() override;

  // The analytics step run once per second of play: durations by view and by
  // the unlocked modes, and the timers-updated announcement.
  void OneSecondStep();

 private:
  // A saved float counter of seconds summed in double precision: the sum
  // follows the saved value whenever something else has written it.
  struct PreciseSeconds {
    double sum = 0;
    float written = 0;
    bool seeded = false;
    void Add(float& saved, float dt);
  };
  PreciseSeconds treeTime_, mapTime_, tycoonTime_;
  // The attack counter's row key of the last land group asked for (asked every map frame).
  mutable int aiAttackGroup_ = -1;
  mutable std::string aiAttackKey_;
  FollowedEvents popUpClosed_{[this] { OnActionPopUpClosed(); }, this};
};
