#pragma once
// The job a family member holds; shared by reference from NodeData.AssignedJob.
#include <cstdint>

#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class Job {
 public:
  std::int32_t Index = 0;
  save::String JobTitle;
  std::int32_t IncomeAddition = 0;
  std::int32_t PopulationAddition = 0;
  save::String Description;
  bool IsUsed = false;

  Job() = default;
  Job(std::string jobTitle, std::int32_t incomeAddition, std::int32_t populationAddition,
      std::string description, std::int32_t index)
      : Index(index),
        JobTitle(std::move(jobTitle)),
        IncomeAddition(incomeAddition),
        PopulationAddition(populationAddition),
        Description(std::move(description)) {}
};

// The field table, described at the bottom of Job.cpp.
template <>
struct eng::ClassMapOf<Job> {
  static void Describe(eng::ClassMap<Job>& m);
};
