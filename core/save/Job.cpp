#include "core/save/Job.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Job>::Describe(eng::ClassMap<Job>& m) {
  m.Type("Job");
  m.Field("Index", &Job::Index);
  m.Field("JobTitle", &Job::JobTitle);
  m.Field("IncomeAddition", &Job::IncomeAddition);
  m.Field("PopulationAddition", &Job::PopulationAddition);
  m.Field("Description", &Job::Description);
  m.Field("IsUsed", &Job::IsUsed);
}
