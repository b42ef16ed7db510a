#pragma once
// A float range read from designer data (first and last entry of a list).

struct MinMaxFloat {
  float min = 0.0f;
  float max = 0.0f;
};
