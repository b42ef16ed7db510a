/*
 * Draws job assets without repeats until each has been offered, and turns a drawn asset into the
 * Job record a card shows. The used flag lives on the asset while the game runs, and the save
 * holds a parallel list matched by position. LoadJobUsed copies save to assets and SaveJobUsed
 * copies back, so a draw reaches the save only when SaveJobUsed runs. Saved jobs refer to their
 * asset by index as well, so reordering JobList would move both flags and saved jobs to other
 * assets.
 */
#include "court/jobs/JobManager.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/random/Random.h"

namespace {

// Null here means there is no game or family; a missing flag list is created and attached first,
// so what callers write lands in the save.
save::List<bool> SavedFlags() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Family) return nullptr;
  if (!game->Family->JobUsedList) game->Family->JobUsedList = save::NewList<bool>();
  return game->Family->JobUsedList;
}

std::string TextOf(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

}  // namespace

void JobManager::LoadJobUsed() {
  const save::List<bool> saved = SavedFlags();
  if (!saved) return;
  // Stops at the shorter list: with five assets and three saved flags, the last two assets keep
  // the flag they already have.
  for (std::size_t i = 0; i < JobList.size() && i < saved->size(); ++i) {
    if (JobList[i]) JobList[i]->IsUsed = (*saved)[i];
  }
}

eng::AssetRef<JobSO> JobManager::GetRandomJob() {
  if (JobList.empty()) {
    eng::Log::Error("JobManager: the job list is empty; no job can be offered.");
    return nullptr;
  }
  std::vector<eng::AssetRef<JobSO>> candidates;
  for (const auto& job : JobList)
    if (job && !job->IsUsed) candidates.push_back(job);
  // The cycle is used up: the flags are cleared and the whole list competes again, so the asset
  // drawn last can come up again at once.
  if (candidates.empty()) {
    for (const auto& job : JobList) {
      if (!job) continue;
      job->IsUsed = false;
      candidates.push_back(job);
    }
  }
  if (candidates.empty()) {
    eng::Log::Error("JobManager: the job list holds no job asset; no job can be offered.");
    return nullptr;
  }
  eng::AssetRef<JobSO> drawn =
      candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
  drawn->IsUsed = true;
  return drawn;
}

void JobManager::SetNewJobData() {
  SelectedJob = nullptr;
  const eng::AssetRef<JobSO> job = GetRandomJob();
  if (!job) return;
  // The drawn asset comes from JobList, so the loop finds it; if it is listed twice, the later
  // position is stored.
  int index = 0;
  for (std::size_t i = 0; i < JobList.size(); ++i)
    if (JobList[i] == job) index = static_cast<int>(i);
  SelectedJob = save::New<Job>(TextOf(job->Title), job->IncomeAddition, job->PopulationAddition,
                               TextOf(job->Description), index);
}

const JobSO* JobManager::AssetOf(const save::Ptr<Job>& job) const {
  // Both ends are checked before the cast, since a negative index would turn into a huge position.
  if (!job || job->Index < 0 || job->Index >= static_cast<int>(JobList.size())) return nullptr;
  return JobList[static_cast<std::size_t>(job->Index)].get();
}

std::string JobManager::GetJobTitle(const save::Ptr<Job>& selectedJob) const {
  const JobSO* asset = AssetOf(selectedJob);
  return asset ? TextOf(asset->Title) : std::string();
}

std::string JobManager::GetJobDescription(const save::Ptr<Job>& selectedJob) const {
  const JobSO* asset = AssetOf(selectedJob);
  return asset ? TextOf(asset->Description) : std::string();
}

void JobManager::SaveJobUsed() {
  const save::List<bool> saved = SavedFlags();
  if (!saved) return;
  // Rebuilt from scratch so its length follows JobList; an empty slot is stored as false to keep
  // later positions aligned.
  saved->clear();
  for (const auto& job : JobList) saved->push_back(job && job->IsUsed);
}
