#pragma once

namespace eng {

// Restart: every loop plays start -> end. Yoyo: loops alternate direction (each
// direction counts as one loop). Incremental: every loop continues from where
// the previous one ended, offset by the change of one loop.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace eng
