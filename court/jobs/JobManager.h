#pragma once
// Deals the job offers of JOB cards: a job asset is drawn among those not yet
// offered in the current cycle (a new cycle starts when all were offered), and
// the used flags are remembered in the save when a job is accepted.
#include <string>
#include <vector>

#include "core/save/Job.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "court/cards/JobSO.h"

class JobManager : public Singleton<JobManager> {
 public:
  std::vector<eng::AssetRef<JobSO>> JobList;
  // The job offered by the JOB card being shown; none otherwise.
  save::Ptr<Job> SelectedJob;

  void OnStart() override { LoadJobUsed(); }

  // The saved used flags onto the job assets, for the positions both lists have.
  void LoadJobUsed();
  // A job asset not offered in this cycle (all become free again when none
  // is), marked used at once. An empty list is logged as an error and gives none.
  eng::AssetRef<JobSO> GetRandomJob();
  // SelectedJob := a new job from a drawn asset (none when nothing can be drawn).
  void SetNewJobData();
  // The title or description text of the job's asset; "" when there is no job
  // or its index lies outside JobList.
  std::string GetJobTitle(const save::Ptr<Job>& selectedJob) const;
  std::string GetJobDescription(const save::Ptr<Job>& selectedJob) const;
  // The used flag of every job asset, in list order, into the save.
  void SaveJobUsed();
  void _ResetSelectedJob() { SelectedJob = nullptr; }

 private:
  const JobSO* AssetOf(const save::Ptr<Job>& job) const;
};
