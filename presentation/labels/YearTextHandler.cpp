/*
 * Keeps a label on the saved game date: the start step and the date-change event both lead to
 * Refresh(), which reads the date anew from the game data.
 */
#include "presentation/labels/YearTextHandler.h"

#include "core/save/GameData.h"
#include "core/save/TimeData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"

std::string YearTextHandler::FormatDate(const eng::DateTime& date) {
  return date.ToString(date.Year() < 1000 ? "MM/dd/yyy" : "MM/dd/yyyy");
}

void YearTextHandler::OnStart() {
  Refresh();
}

void YearTextHandler::OnEnable() {
  // The flag pairs each Add with one Remove, so a repeated enable cannot register Refresh() twice.
  if (subscribed_) return;
  TimeManager::OnDateChange->Add<&YearTextHandler::Refresh>(this);
  subscribed_ = true;
}

void YearTextHandler::OnDisable() {
  if (!subscribed_) return;
  TimeManager::OnDateChange->Remove<&YearTextHandler::Refresh>(this);
  subscribed_ = false;
}

void YearTextHandler::Refresh() {
  eng::TextLabel* label = _text.Get();
  const auto& game = GlobalVariables::GameData.Get();
  if (!label || !game || !game->Time) return;
  label->SetText(FormatDate(game->Time->CurrentDate));
}
