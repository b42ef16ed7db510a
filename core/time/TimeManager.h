#pragma once
// Game time: whether it runs, the in-game calendar that moves while it runs
// in the family and village views, the village speed factor and the due date
// of a loan. The calendar counts frames, not seconds: with the defaults a day
// passes every third frame in the family view.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/singleton/Singleton.h"
#include "core/time/ITimeHandler.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"

class TimeManager : public Singleton<TimeManager> {
 public:
  bool IsTimePlaying = false;
  // The cards raised when a loan cannot be repaid and when it is repaid (the
  // court's decision cards).
  eng::AssetRef<eng::Asset> LoanFailed;
  eng::AssetRef<eng::Asset> LoanPayed;

  // Raised after each calendar day.
  static inline eng::ProcessStatic<eng::Event<>> OnDateChange{};

  // The parts of the loan check that come later in the build order: the
  // player's total money (ResourceData.GetTotalMoney of DERADUR, from the map)
  // and raising a card for the king with its selected outcome's income change
  // set first (the decision engine; the court's builder installs both).
  // While either is missing a due loan waits for a later day; the wait is
  // reported once.
  static inline SceneHook<double()> TotalMoneySource{"TimeManager.TotalMoneySource", SceneHookScope::Process};
  static inline SceneHook<void(const eng::AssetRef<eng::Asset>& card, double incomeChange)> RaiseKingAction{
      "TimeManager.RaiseKingAction", SceneHookScope::Process};

  // Scene references: the time button (a component implementing
  // ITimeHandler) and the three panels during which time cannot be resumed.
  eng::Ref<eng::Component> _timeHandler;
  eng::Ref<eng::SceneObject> _actionCanvas;
  eng::Ref<eng::SceneObject> _characterCanvas;
  eng::Ref<eng::SceneObject> _characterSelectionCanvas;

  float _frameLimit = 0.25f;
  float _normalTycoonSpeed = 1.0f;
  float _lowTycoonSpeed = 0.5f;
  float _normalTreeSpeed = 0.1f;
  float _lowTreeSpeed = 0.0f;
  float _frameCount = 0.0f;

  void StopTime();
  // Nothing while a card, member or member-selection panel is active.
  void PlayTime();
  // Playing and not stopped by hand on the time button.
  bool IsTimeActive() const;
  bool IsCanvasActive() const;
  // _normalTycoonSpeed in TYCOON, _lowTycoonSpeed in every other state.
  float GetTimeSpeed() const;
  // PlayTime in TREE_VIEW and TYCOON, StopTime otherwise (for a scene binding
  // to the general game-state event).
  void OnStateChange();
  // Marks the game ended.
  void OnLevelEnd();
  // One year on (TimeData.IncreaseYear raises OnNewYear).
  void IncreaseYear();
  // On every new day: settles a loan whose due date is earlier than today.
  void CheckLoanDate();

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  ITimeHandler* TimeHandler() const;
  void RefreshIcon();
  bool subscribed_ = false;
  bool loanWaitReported_ = false;
};
