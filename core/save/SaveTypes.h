#pragma once
// The member kinds of the saved records as the save format sees them (see
// engine/serial/ClassMap.h): records and plain classes are shared references
// (identity survives a save), lists, arrays and dictionaries that may be null
// or held by two fields are shared pointers too, strings may be null.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/FieldTypes.h"

namespace save {

template <class T>
using Ptr = std::shared_ptr<T>;

// A .NET string: null or text.
using String = std::optional<std::string>;

// List<T>: a shared, nullable vector.
template <class T>
using List = std::shared_ptr<std::vector<T>>;
// T[]: a shared, nullable array.
template <class T>
using Array = std::shared_ptr<eng::NetArray<T>>;
// Dictionary<K, V>: shared, nullable, insertion-ordered.
template <class K, class V>
using Dict = std::shared_ptr<eng::NetDictionary<K, V>>;

using TypeRef = eng::TypeRef;

template <class T, class... A>
Ptr<T> New(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}
template <class T>
List<T> NewList() {
  return std::make_shared<std::vector<T>>();
}
template <class K, class V>
Dict<K, V> NewDict() {
  return std::make_shared<eng::NetDictionary<K, V>>();
}

}  // namespace save
