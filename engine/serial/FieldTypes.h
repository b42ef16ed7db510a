#pragma once
// What the header of a saved type needs: the .NET value types its members may
// have (System.Type, T[], Dictionary<K, V>), the names of the libraries the
// save files record, and the declarations of the field-table templates that
// the header specializes (see engine/serial/ClassMap.h).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/NetString.h"
#include "engine/serial/SharedBlock.h"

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

// A System.Type value: the type's FullName and its assembly's full name. Its
// copies share the two names, so that the type lists of many records cost
// one pointer per entry and one pair of texts per type (a SharedBlock, like
// the texts).
//
//   eng::TypeRef t{"LandData", eng::AssemblyFullName(eng::kGameAssembly)};
//   t.FullName() == "LandData";   // a NetString
//   eng::TypeRef().IsNull();      // so is one with an empty FullName
class TypeRef {
 public:
  TypeRef() = default;
  TypeRef(NetString fullName, NetString assemblyName);

  // Null strings for a default-made value.
  const NetString& FullName() const { return names_.get() ? names_.get()->fullName : Null(); }
  const NetString& AssemblyName() const { return names_.get() ? names_.get()->assemblyName : Null(); }
  bool IsNull() const { return !FullName() || FullName()->empty(); }
  // Equal when both name the same type the same way.
  friend bool operator==(const TypeRef& a, const TypeRef& b) {
    return a.names_.get() == b.names_.get() ||
           (a.FullName() == b.FullName() && a.AssemblyName() == b.AssemblyName());
  }

 private:
  struct Names : SharedBlock {
    Names(NetString f, NetString a) : fullName(std::move(f)), assemblyName(std::move(a)) {}
    NetString fullName;
    NetString assemblyName;
  };
  static const NetString& Null();

  BlockRef<Names> names_;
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
