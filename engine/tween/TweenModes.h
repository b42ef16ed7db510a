#pragma once
// Small option enums of the transform shortcuts.

namespace eng {

// Fast: the shortest way to the end rotation. FastBeyond360: the Euler angles
// are interpolated as numbers (0 -> 360 turns once). LocalAxisAdd: the given
// angles are added around the object's own axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// Restricts a look-at turn to one axis (None = free).
enum class AxisConstraint { None, X, Y, Z };

enum class PathType { Linear, CatmullRom };

}  // namespace eng
