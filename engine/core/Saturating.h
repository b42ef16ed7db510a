#pragma once
// Integer arithmetic that stops at the ends of the type's range instead of
// overflowing: counters read from a file may already stand at the maximum.
//
//   progress.totalSessionCount = eng::SaturatingAdd(progress.totalSessionCount, 1);
#include <limits>
#include <type_traits>

namespace eng {

template <class T>
constexpr T SaturatingAdd(T a, T b) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > T{} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
constexpr T SaturatingSub(T a, T b) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < T{} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace eng
