#pragma once
// A sound asset: a name and a length in seconds. No samples in this build.
#include "engine/res/Asset.h"

namespace eng {

class AudioClip : public Asset {
 public:
  AudioClip(std::string name, float length) : Asset(std::move(name)), length_(length) {}
  float Length() const { return length_; }

 private:
  float length_;
};

}  // namespace eng
