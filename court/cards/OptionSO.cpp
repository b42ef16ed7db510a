/*
 * Read-only content checks that report through the info log, passing the asset itself along with
 * its name; an answer that meets no condition stays silent, and nothing is returned or corrected.
 */
#include "court/cards/OptionSO.h"

#include "engine/log/Log.h"

void OptionSO::GetRewardedOptions() const {
  if (IsRewarded) eng::Log::Info(Name(), this);
}

void OptionSO::LogUnderscore() const {
  if (Description.find('_') != std::string::npos) eng::Log::Info(Name(), this);
}

void OptionSO::OutcomeHas() const {
  if (OutcomeList.empty() && ActionList.empty() &&
      localizationKey.find("DovlinTycoonMissions") == std::string::npos)
    eng::Log::Info(Name(), this);
}

void OptionSO::CheckNoneOutcome() const {
  for (const OutcomeData& d : OutcomeList)
    if (!d.Event) eng::Log::Info(Name(), this);
}
