#pragma once
// The declared values of an enumeration, for the helpers that step through an
// enum or draw one of its values. An enumeration opts in by specialising
// EnumValues<T> with a static All() (declaration order).
#include <algorithm>
#include <vector>

template <class T>
struct EnumValues;

// Declared values sorted by number (the order IncreaseEnum/DecreaseEnum walk).
template <class T>
struct SortedEnumValues {
  static const std::vector<T>& Get() {
    static const std::vector<T> sorted = [] {
      std::vector<T> v = EnumValues<T>::All();
      std::stable_sort(v.begin(), v.end());
      return v;
    }();
    return sorted;
  }
};
