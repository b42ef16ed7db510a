#pragma once
// The camera as the terminal play mode shows it under the game state: where
// the rig stands and the normalized zoom, e.g.
//   camera (0.0, 0.0, -40.0) zoom 0.50
// Empty when the scene has no camera rig.
#include <string>

std::string CameraScreenLine();
