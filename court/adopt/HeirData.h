#pragma once
// The gifted child an adoption offer shows: name, sex, portrait and stats.
#include <string>

struct HeirData {
  std::string FullName;
  std::string Name;
  bool IsMale = false;
  int IconIndex = 0;
  int Age = 0;
  int IQ = 0;
  int Influence = 0;
  int Military = 0;
};
