/*
 * Counts frames towards in-game days while time is playing, and settles a due loan as the days
 * pass. State changes go through PlayTime and StopTime, which set the playing flag that OnUpdate
 * tests. Once enough frames have added up, OnUpdate moves the date and raises OnDateChange, which
 * brings control back to CheckLoanDate through the listener added in OnStart. Save data is fetched
 * anew on each use and may be absent, in which case the step is skipped.
 */
#include "core/time/TimeManager.h"

#include <string>

#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

bool InState(GameStates state) {
  const GameStateManager* manager = GameStateManager::Instance();
  return manager && manager->CheckGameState(state);
}

bool ActiveInScene(const eng::Ref<eng::SceneObject>& object) {
  const eng::SceneObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

}  // namespace

ITimeHandler* TimeManager::TimeHandler() const {
  // Gives null both for an unset reference and for a component that does not implement
  // ITimeHandler, so callers test the result.
  return dynamic_cast<ITimeHandler*>(_timeHandler.Get());
}

void TimeManager::RefreshIcon() {
  if (ITimeHandler* handler = TimeHandler()) handler->UpdateIcon();
}

void TimeManager::StopTime() {
  IsTimePlaying = false;
  RefreshIcon();
}

void TimeManager::PlayTime() {
  if (IsCanvasActive()) return;
  IsTimePlaying = true;
  RefreshIcon();
}

bool TimeManager::IsTimeActive() const {
  const ITimeHandler* handler = TimeHandler();
  // Without a handler there is no manual stop, so the playing flag alone decides.
  return IsTimePlaying && !(handler && handler->IsManualTimeStop());
}

bool TimeManager::IsCanvasActive() const {
  return ActiveInScene(_actionCanvas) || ActiveInScene(_characterCanvas) ||
         ActiveInScene(_characterSelectionCanvas);
}

float TimeManager::GetTimeSpeed() const {
  return InState(GameStates::TYCOON) ? _normalTycoonSpeed : _lowTycoonSpeed;
}

void TimeManager::OnStateChange() {
  if (InState(GameStates::TREE_VIEW) || InState(GameStates::TYCOON)) {
    PlayTime();
  } else {
    StopTime();
  }
}

void TimeManager::OnLevelEnd() {
  if (GameData* game = Game()) game->GameEnded = true;
}

void TimeManager::IncreaseYear() {
  if (GameData* game = Game(); game && game->Time) game->Time->IncreaseYear(1);
}

void TimeManager::OnStart() {
  // A duplicate instance must not subscribe, or one day would run the loan check twice.
  if (IsDuplicate() || subscribed_) return;
  OnDateChange->Add<&TimeManager::CheckLoanDate>(this);
  subscribed_ = true;
}

void TimeManager::OnDestroy() {
  if (subscribed_) OnDateChange->Remove<&TimeManager::CheckLoanDate>(this);
  subscribed_ = false;
  Singleton<TimeManager>::OnDestroy();
}

void TimeManager::OnUpdate() {
  if (IsDuplicate() || !IsTimeActive() || PopUpQuery::IsPopUpActive()) return;
  const bool tree = InState(GameStates::TREE_VIEW);
  if (!tree && !InState(GameStates::TYCOON)) return;
  GameData* game = Game();
  if (!game || !game->Time) return;
  // With the defaults TYCOON adds 0, so no days pass there.
  _frameCount += tree ? _normalTreeSpeed : _lowTreeSpeed;
  if (_frameCount < _frameLimit) return;
  // The excess is dropped, not carried over: 0.3 against a limit of 0.25 restarts at 0.
  _frameCount = 0;
  // The date moves before the event, so CheckLoanDate compares against the new day.
  game->Time->IncreaseDay();
  OnDateChange->Raise();
}

void TimeManager::CheckLoanDate() {
  GameData* game = Game();
  if (!game || !game->Resource || !game->Time) return;
  ResourceData& resource = *game->Resource;
  // The comparison is strict: a loan due on day 10 is settled on day 11.
  if (!resource.HasLoan || resource.LoanEndData.Ticks() >= game->Time->CurrentDate.Ticks()) return;
  const auto& totalMoney = TotalMoneySource.Get();
  const auto& raise = RaiseKingAction.Get();
  if (!totalMoney || !raise) {
    // Reported once per wait, not on every day the calendar moves on.
    if (!loanWaitReported_)
      eng::Log::Warning(
          "TimeManager: a loan is due but the kingdom's money or the decision engine is not there; "
          "it is settled on a later day",
          this);
    loanWaitReported_ = true;
    return;
  }
  // Owning exactly the loan amount counts as repaid.
  const bool failed = resource.LoanAmount > totalMoney();
  const eng::AssetRef<eng::Asset>& card = failed ? LoanFailed : LoanPayed;
  if (!card) {
    if (!loanWaitReported_)
      eng::Log::Error(std::string("TimeManager: no ") + (failed ? "loan-failed" : "loan-paid") +
                          " card is set; the loan stays open",
                      this);
    loanWaitReported_ = true;
    return;
  }
  // Lets a later loan report its own wait again.
  loanWaitReported_ = false;
  // The card must be raised before the fields below are cleared, because it takes the amount from
  // them: a loan of 500 passes -500.
  raise(card, -resource.LoanAmount);
  resource.HasLoan = false;
  resource.LoanEndData = eng::DateTime();
  resource.LoanAmount = 0;
  if (failed) game->GameEnded = true;
}
