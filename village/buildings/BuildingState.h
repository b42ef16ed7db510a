#pragma once
// The five states of a village building's unlock machine. A saved value
// outside 0..4 is kept as it is and behaves as Locked.
enum class BuildingState { Locked = 0, Unlocked = 1, Countdown = 2, Collection = 3, Build = 4 };
