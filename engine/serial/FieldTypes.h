#pragma once
// What the header of a saved type needs: the .NET value types its members may
// have (System.Type, T[], Dictionary<K, V>), the names of the libraries the
// save files record, and the declarations of the field-table templates that
// the header specializes (see engine/serial/ClassMap.h).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Simple name of the game's own library as the save files record it.
inline constexpr std::string_view kGameAssembly = KINGDOM_GAME_LIBRARY;
// Simple name of the core library of the standard types.
inline constexpr std::string_view kCoreAssembly = "mscorlib";

// Full assembly name written for a simple library name:
// "<name>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" for the game,
// "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089" for the core.
std::string AssemblyFullName(std::string_view simpleName);

// FullName of System.Action`1 over one argument type (a static event's type).
std::string ActionTypeName(std::string_view argumentFullName, std::string_view argumentLibrary);

// A System.Type value: the type's FullName and its assembly's full name.
struct TypeRef {
  std::string fullName;
  std::string assemblyName;
  bool IsNull() const { return fullName.empty(); }
  bool operator==(const TypeRef&) const = default;
};

// A .NET array T[] (as opposed to List<T>, which is std::vector<T>).
template <class T>
class NetArray : public std::vector<T> {
 public:
  using std::vector<T>::vector;
};

// Dictionary<K, V> kept in insertion order.
template <class K, class V>
using NetDictionary = std::vector<std::pair<K, V>>;

// Specialize for every saved enum: static constexpr const char* kName (the
// .NET FullName); optionally static constexpr std::string_view kLibrary.
template <class E>
struct EnumOf;

// Specialize for every saved class: static void Describe(ClassMap<T>&).
template <class T>
struct ClassMapOf;

template <class T>
class ClassMap;
class ClassInfo;

}  // namespace eng
