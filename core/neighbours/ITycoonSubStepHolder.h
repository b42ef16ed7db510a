#pragma once
// The village tutorial's named sub-steps as the decision pop-up reaches them.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class ITutorialSubstep;

class ITycoonSubStepHolder : public RegisteredNeighbour<ITycoonSubStepHolder> {
 public:
  virtual ~ITycoonSubStepHolder() = default;
  // The village activation step checks whether the capital is the player's.
  virtual void OnLandOwnerChanged(int ignored) = 0;
  // Starts the mission-activation step (mask, hand, start functions).
  virtual void StartMissionActivationStep() = 0;
  // The first sub-step of the village tutorial; null when there is none.
  virtual const ITutorialSubstep* TycoonStartSubStep() const { return nullptr; }
  // The hand cart's earning sub-step (upgrade prices are 0 while it is the
  // current sub-step); null when there is none.
  virtual const ITutorialSubstep* HandCartEarningSubStep() const { return nullptr; }
  // The sub-step in which the player watches the first hand cart drive (the
  // village's movers and loading bars run on fixed tutorial timings then);
  // null when there is none.
  virtual const ITutorialSubstep* HandCartWatchSubStep() const { return nullptr; }
  // The sub-step of the first house's build countdown; null when there is none.
  virtual const ITutorialSubstep* UnlockHouseSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* UnlockFarmSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* UnlockCookhouseSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* UnlockTownHallSubStep() const { return nullptr; }
  // The sub-steps of the stone yard's and the stone cutting's unlock; null when there is none.
  virtual const ITutorialSubstep* UnlockStoneyardSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* UnlockStonecutSubStep() const { return nullptr; }
  // The hand cart's speed sub-step (completed at a speed level above 2), the
  // carriage's and the town hall's hire sub-steps (completed at a hire level
  // of 3 or more) and the build sub-steps of the first house and the farm
  // (completed when their build panel opens); null when there is none.
  virtual const ITutorialSubstep* HandCartSpeedSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* CarriageHireWorkerSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* WorkerHireSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* BuildHouseSubStep() const { return nullptr; }
  virtual const ITutorialSubstep* BuildFarmSubStep() const { return nullptr; }
  // Completes the sub-step when it is the current one; otherwise nothing.
  virtual void CompleteSubState(const ITutorialSubstep* /*subStep*/) {}
  // The village start step's object is shown (no notification timer runs then).
  virtual bool IsTycoonStartActive() const = 0;

  // Raised when the village activation event starts (the missions pause).
  static inline eng::ProcessStatic<eng::Event<>> OnTycoonActivationEventStart{};
};
