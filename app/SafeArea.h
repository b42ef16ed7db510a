#pragma once
// The screen's safe area as the program takes it, from `play --safe-area
// X,Y,W,H` and from the play command `safearea X Y W H`: four finite numbers
// of pixels (read as app/Numbers.h reads numbers), the width and the height
// above zero.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

// x, y, width, height; nullopt with the reason in `error`.
std::optional<std::array<float, 4>> ReadSafeArea(const std::vector<std::string>& words, std::string& error);

}  // namespace app
