#pragma once
// An int range read from designer data (first and last entry of a list).

struct MinMaxInt {
  int min = 0;
  int max = 0;
};
