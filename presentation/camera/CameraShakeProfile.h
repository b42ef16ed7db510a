#pragma once
// How a camera shake feels (a designer asset): its length, strength, how
// often it swings, how random the swings are and whether it fades out.
#include <string>

#include "engine/res/Asset.h"

class CameraShakeProfile : public eng::Asset {
 public:
  explicit CameraShakeProfile(std::string name = "CameraShakeProfile") : eng::Asset(std::move(name)) {}

  float Duration = 0.5f;  // seconds
  float Strength = 3;
  int Vibrato = 10;
  float Randomness = 90;
  bool FadeOut = true;
};
