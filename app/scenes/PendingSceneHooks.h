#pragma once
// The seams of the game scene (core/neighbours/SceneHook.h) that a part of the
// game still to be built will fill, each with that part's folder and the type
// that will fill it. Every other seam is filled by the scene's builders; a
// test starts the game and names each one that nobody filled. Once the type
// exists in its folder, its seam must be filled like any other.
#include <span>

namespace app {

struct PendingSceneHook {
  const char* seam;    // the seam's name (SceneSeam::SeamName)
  const char* folder;  // the part of the game that will fill it
  const char* filler;  // the type that will fill it: "<folder>/.../<filler>.h"
};

std::span<const PendingSceneHook> PendingSceneHooks();

}  // namespace app
