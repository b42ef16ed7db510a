/*
 * A member's C++ type picks a struct of static functions at compile time. Simple values are
 * written in place, while objects and containers go through Writer::ObjectReference under their
 * address and a tag, so shared ones keep their identity. Reading runs the other way: a codec
 * checks the kind of the graph value, asks the Binder for whatever already belongs to that node,
 * and reports a mismatch through Binder::Fail. A described object is handed back before its fields
 * are filled, which Binder::Drain does later. Addresses of static type descriptors serve as tags,
 * so Type() returns a reference to one lasting object.
 */
#pragma once
// Value codecs: how each supported C++ member type is written, read and dumped
// (see the member kinds listed in engine/serial/ClassMap.h). Included where a
// field table is described and where a graph is written, read or dumped.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Binder.h"
#include "engine/serial/nrbf/Dumper.h"
#include "engine/serial/nrbf/Writer.h"
#include "engine/time/DateTime.h"

namespace eng {

namespace nrbf {
// Member type info a class record declares for a member of this static type.
MemberType MemberTypeOf(const NetTypeInfo& t);
// Element type of the BinaryArray holding elements of this type.
MemberType ElementTypeOf(const NetTypeInfo& t);
// Fills the class record shape of a described class.
void BuildShape(const ClassInfo& cls, ClassShape& shape);
// Writes the record of an object of class `extra` (a ClassInfo) and its fields.
void WriteClassObject(Writer& w, std::int32_t id, const void* object, const void* extra);
// The runtime class of an object held as `declared` and a pointer to it as that class.
std::pair<const ClassInfo*, const void*> RuntimeClass(const ClassInfo& declared, const void* object);
// Smallest bucket count .NET's dictionary uses for `count` entries.
std::int32_t HashSizeFor(std::size_t count);
// These four readers return false after recording a failure in the binder, and change `out` only
// when they succeed.
bool ReadInteger(Binder& b, const Value& v, std::int64_t& out, std::string_view what);
bool ReadDecimal(Binder& b, const Value& v, Decimal& out);
bool ReadDateTimeRaw(Binder& b, const Value& v, std::int64_t& out);
bool ReadTypeRef(Binder& b, const Value& v, TypeRef& out);
void WriteTypeRef(Writer& w, const TypeRef& t);
void DumpTypeRef(Dumper& d, const std::string& path, const TypeRef& t);
std::string ComparerName(const NetTypeInfo& key);
// Tag of the comparer objects in the writer's identity map.
const void* ComparerTag();

// Decides which shared_ptr codec applies: the one for described classes or the one for containers.
// Dictionaries count as containers through the vector case, since they are vectors of pairs.
template <class V>
constexpr bool kIsContainer = false;
template <class T>
constexpr bool kIsContainer<std::vector<T>> = true;
template <class T>
constexpr bool kIsContainer<NetArray<T>> = true;

template <class V>
std::pair<const ClassInfo*, void*> NoHeld(const V&) {
  return {nullptr, nullptr};
}
}  // namespace nrbf

// --- primitives ---------------------------------------------------------------

template <class V, NetKind K, nrbf::PrimitiveType P>
struct PrimitiveCodec {
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = K};
    return t;
  }
  // A bool is written as exactly 0 or 1. Other values are copied out as they lie in memory, which
  // matches the format's little-endian order on a little-endian host.
  static void Write(nrbf::Writer& w, const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
      w.U8(v ? 1 : 0);
    } else {
      w.Raw(&v, sizeof(V));
    }
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, V& out) {
    // The stored type must match exactly: an Int32 record does not fill an int64_t member. Enums
    // are more lenient, because they go through ReadInteger.
    if (!v.IsPrimitive(P)) return b.Fail("wrong shape: expected a " + std::string(Name()) + " value");
    if constexpr (std::is_same_v<V, bool>) {
      out = v.Bits() != 0;
    } else {
      // The value sits in the low bytes of the 64 bits, which come first on a little-endian host.
      // Copying bytes instead of converting keeps the exact pattern of a float, and an int stored
      // as 0xFFFFFFFE comes out as -2.
      const std::uint64_t bits = v.Bits();
      std::memcpy(&out, &bits, sizeof(V));
    }
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const V& v) {
    if constexpr (std::is_same_v<V, float>) {
      d.Line(path, nrbf::Dumper::FloatText(v));
    } else if constexpr (std::is_same_v<V, double>) {
      d.Line(path, nrbf::Dumper::DoubleText(v));
    } else if constexpr (std::is_same_v<V, bool>) {
      d.Line(path, v ? "bool true" : "bool false");
    } else {
      d.Line(path, std::string(Name()) + " " + std::to_string(static_cast<std::int64_t>(v)));
    }
  }
  // Gives the described object a member points at, with its class. Plain values have none, so they
  // return a pair of nulls, as do the containers further down.
  static std::pair<const ClassInfo*, void*> Held(const V&) { return {nullptr, nullptr}; }
  static constexpr const char* Name() {
    switch (K) {
      case NetKind::Boolean:
        return "bool";
      case NetKind::Byte:
        return "byte";
      case NetKind::Int32:
        return "int";
      case NetKind::Int64:
        return "long";
      case NetKind::Single:
        return "float";
      // The default stands for double, the one remaining kind PrimitiveCodec is instantiated with
      // below.
      default:
        return "double";
    }
  }
};

template <>
struct ValueCodec<bool> : PrimitiveCodec<bool, NetKind::Boolean, nrbf::PrimitiveType::Boolean> {};
template <>
struct ValueCodec<std::uint8_t> : PrimitiveCodec<std::uint8_t, NetKind::Byte, nrbf::PrimitiveType::Byte> {};
template <>
struct ValueCodec<std::int32_t> : PrimitiveCodec<std::int32_t, NetKind::Int32, nrbf::PrimitiveType::Int32> {};
template <>
struct ValueCodec<std::int64_t> : PrimitiveCodec<std::int64_t, NetKind::Int64, nrbf::PrimitiveType::Int64> {};
template <>
struct ValueCodec<float> : PrimitiveCodec<float, NetKind::Single, nrbf::PrimitiveType::Single> {};
template <>
struct ValueCodec<double> : PrimitiveCodec<double, NetKind::Double, nrbf::PrimitiveType::Double> {};

template <>
struct ValueCodec<Decimal> {
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::Decimal};
    return t;
  }
  // A decimal travels as length-prefixed text, not as binary digits; ReadDecimal parses that text
  // back and fails when it is malformed.
  static void Write(nrbf::Writer& w, const Decimal& v) { w.LengthPrefixed(v.ToString()); }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, Decimal& out) {
    return nrbf::ReadDecimal(b, v, out);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const Decimal& v) {
    d.Line(path, "decimal " + v.ToString());
  }
  static std::pair<const ClassInfo*, void*> Held(const Decimal&) { return {nullptr, nullptr}; }
};

template <>
struct ValueCodec<DateTime> {
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::DateTime};
    return t;
  }
  // The raw 64-bit form is passed through in both directions without interpretation here, so
  // nothing is rounded or converted to another time zone on the way.
  static void Write(nrbf::Writer& w, const DateTime& v) { w.I64(v.ToBinaryRaw()); }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, DateTime& out) {
    std::int64_t raw = 0;
    if (!nrbf::ReadDateTimeRaw(b, v, raw)) return false;
    out = DateTime::FromBinaryRaw(raw);
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const DateTime& v) {
    d.Line(path, nrbf::Dumper::DateTimeText(v.ToBinaryRaw()));
  }
  static std::pair<const ClassInfo*, void*> Held(const DateTime&) { return {nullptr, nullptr}; }
};

// --- strings ------------------------------------------------------------------

template <>
struct ValueCodec<std::string> {
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::String};
    return t;
  }
  static void Write(nrbf::Writer& w, const std::string& v) { w.String(v); }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, std::string& out) {
    // A std::string cannot be null, so a null record becomes an empty text and would be written
    // back as an empty string. A member that must keep the difference needs the optional or
    // NetString codec.
    if (v.IsNull()) {
      out.clear();
      return true;
    }
    std::string_view s;
    if (!b.StringOf(v, s)) return false;
    out.assign(s);
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const std::string& v) {
    d.Line(path, "string " + nrbf::Dumper::Quote(v));
  }
  static std::pair<const ClassInfo*, void*> Held(const std::string&) { return {nullptr, nullptr}; }
};

template <>
struct ValueCodec<std::optional<std::string>> {
  // Uses the descriptor of std::string, so a member can switch between the string types without
  // changing the type its class record declares.
  static const NetTypeInfo& Type() { return ValueCodec<std::string>::Type(); }
  static void Write(nrbf::Writer& w, const std::optional<std::string>& v) {
    if (v) {
      w.String(*v);
    } else {
      w.Null();
    }
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, std::optional<std::string>& out) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    std::string_view s;
    if (!b.StringOf(v, s)) return false;
    out.emplace(s);
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const std::optional<std::string>& v) {
    d.Line(path, v ? "string " + nrbf::Dumper::Quote(*v) : std::string("null"));
  }
  static std::pair<const ClassInfo*, void*> Held(const std::optional<std::string>&) {
    return {nullptr, nullptr};
  }
};

// A string whose text its copies share: the values of one string record read
// back as one text, and a text written again is found by its identity.
template <>
struct ValueCodec<NetString> {
  static const NetTypeInfo& Type() { return ValueCodec<std::string>::Type(); }
  static void Write(nrbf::Writer& w, const NetString& v) {
    if (v) {
      w.SharedString(v);
    } else {
      w.Null();
    }
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, NetString& out) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    // The binder keeps one text per string record, so two members that refer to the same record
    // end up sharing it. The std::string codec makes a copy for each member instead.
    return b.SharedStringOf(v, out);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const NetString& v) {
    d.Line(path, v ? "string " + nrbf::Dumper::Quote(*v) : std::string("null"));
  }
  static std::pair<const ClassInfo*, void*> Held(const NetString&) { return {nullptr, nullptr}; }
};

// --- enums --------------------------------------------------------------------

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  // The underlying type fixes both the declared primitive and the number of bytes written, so a
  // new width needs a case in kUnderlying as well as here.
  static_assert(std::is_same_v<U, std::int32_t> || std::is_same_v<U, std::uint8_t> ||
                    std::is_same_v<U, std::int64_t>,
                "saved enums have an int32_t, uint8_t or int64_t underlying type");
  static constexpr NetKind kUnderlying = std::is_same_v<U, std::uint8_t>   ? NetKind::Byte
                                         : std::is_same_v<U, std::int64_t> ? NetKind::Int64
                                                                           : NetKind::Int32;
  static constexpr std::string_view Library() {
    // An enum description may name the library its type comes from; one without kLibrary is taken
    // to belong to the game's own assembly.
    if constexpr (requires { EnumOf<E>::kLibrary; }) {
      return EnumOf<E>::kLibrary;
    } else {
      return kGameAssembly;
    }
  }
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::Enum,
                               .underlying = kUnderlying,
                               .enumName = EnumOf<E>::kName,
                               .enumLibrary = Library()};
    return t;
  }
  static void Write(nrbf::Writer& w, const E& v) {
    // An enum is a value, so each one gets a record with a fresh id and is never written as a
    // reference to an earlier equal value.
    w.ClassRecord(w.NewValueId(), &Type(), nullptr, [](nrbf::ClassShape& s) {
      s.name = EnumOf<E>::kName;
      s.gameLibrary = Library() != kCoreAssembly;
      s.system = !s.gameLibrary;
      s.names = {"value__"};
      s.types = {nrbf::MemberTypeOf(PrimitiveCodecType())};
    });
    // Exactly sizeof(U) bytes follow the record, one for a uint8_t enum, to agree with the
    // primitive type declared for value__.
    U u = static_cast<U>(v);
    w.Raw(&u, sizeof(U));
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, E& out) {
    std::int64_t n = 0;
    // Takes either a bare integer or a record holding value__. A number that no enumerator names
    // is not refused.
    if (!nrbf::ReadInteger(b, v, n, EnumOf<E>::kName)) return false;
    out = static_cast<E>(static_cast<U>(n));
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const E& v) {
    d.Line(path, std::string("enum ") + EnumOf<E>::kName + " " +
                     std::to_string(static_cast<std::int64_t>(static_cast<U>(v))));
  }
  static std::pair<const ClassInfo*, void*> Held(const E&) { return {nullptr, nullptr}; }
  // Describes the number inside the enum. Type() would not do for value__, because MemberTypeOf
  // would declare that member as the enum class again instead of as a primitive.
  static const NetTypeInfo& PrimitiveCodecType() {
    static const NetTypeInfo t{.kind = kUnderlying};
    return t;
  }
};

// --- System.Type --------------------------------------------------------------

template <>
struct ValueCodec<TypeRef> {
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::Type};
    return t;
  }
  static void Write(nrbf::Writer& w, const TypeRef& v) { nrbf::WriteTypeRef(w, v); }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, TypeRef& out) {
    return nrbf::ReadTypeRef(b, v, out);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const TypeRef& v) {
    nrbf::DumpTypeRef(d, path, v);
  }
  static std::pair<const ClassInfo*, void*> Held(const TypeRef&) { return {nullptr, nullptr}; }
};

// --- described classes by shared pointer ------------------------------------

template <class T>
struct ValueCodec<std::shared_ptr<T>, std::enable_if_t<!nrbf::kIsContainer<std::remove_const_t<T>>>> {
  static const NetTypeInfo& Type() {
    // The class is stored as a function to call later, not as its finished table. A class with a
    // member pointing to its own kind can therefore be described without needing its own table
    // while that table is being built.
    static const NetTypeInfo t{.kind = NetKind::Object, .cls = &ClassMap<std::remove_const_t<T>>::Info};
    return t;
  }
  static const ClassInfo& Declared() { return ClassMap<std::remove_const_t<T>>::Info(); }
  static void Write(nrbf::Writer& w, const std::shared_ptr<T>& v) {
    if (!v) {
      w.Null();
      return;
    }
    // The object is identified by the pointer RuntimeClass returns and by its runtime class, so
    // pointers of different base types to one object lead to the same record.
    auto [cls, object] = nrbf::RuntimeClass(Declared(), v.get());
    w.ObjectReference(object, cls, &nrbf::WriteClassObject, object, cls);
  }
  // Class of the object for the member type of a dictionary pair.
  static const ClassInfo* Runtime(const std::shared_ptr<T>& v) {
    return v ? nrbf::RuntimeClass(Declared(), v.get()).first : nullptr;
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, std::shared_ptr<T>& out) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    const ClassInfo& declared = Declared();
    const nrbf::Node* node = b.ClassNode(v, declared.Name());
    if (!node) return false;
    if (b.IsClass(*node, declared)) {
      // The object may still be waiting in the binder's queue at this point, so its fields must
      // not be looked at here.
      auto sp = b.Object(*node, declared);
      if (!sp) return false;
      // The pointer is taken out before sp is moved from. The new shared_ptr shares the binder's
      // ownership but points at the T, so no second count is started for the same object.
      T* object = static_cast<T*>(sp.get());
      out = std::shared_ptr<T>(std::move(sp), object);
      return true;
    }
    // The record must name the declared class or one of its listed derived classes exactly;
    // another name ends in the failure below.
    for (const auto& d : declared.Derived()) {
      if (!b.IsClass(*node, d.cls())) continue;
      auto sp = b.Object(*node, d.cls());
      if (!sp) return false;
      // A base part can lie at a different address than the whole object, so the entry's own
      // conversion is used; casting the void pointer straight to T would skip that adjustment.
      T* object = static_cast<T*>(d.toBase(sp.get()));
      out = std::shared_ptr<T>(std::move(sp), object);
      return true;
    }
    return b.Fail("wrong shape: expected an object of class " + declared.Name() + ", found " +
                  b.G().MetaOf(*node).name);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const std::shared_ptr<T>& v) {
    if (!v) {
      d.Line(path, "null");
      return;
    }
    auto [cls, object] = nrbf::RuntimeClass(Declared(), v.get());
    // Visit comes before the fields because objects can refer to each other in a circle; going on
    // after it returns false would never end.
    if (!d.Visit(path, object, cls)) return;
    d.Line(path, "object " + cls->Name());
    for (const auto& f : cls->Fields()) f->Dump(d, path + "." + f->Name(), object);
  }
  static std::pair<const ClassInfo*, void*> Held(const std::shared_ptr<T>& v) {
    if (!v) return {nullptr, nullptr};
    auto [cls, object] = nrbf::RuntimeClass(Declared(), v.get());
    return {cls, const_cast<void*>(object)};
  }
  // Lists the object without taking a share in it. The entry keeps the address of `v` itself, so
  // it can be used only while that member stays where it is; Share makes a counted pointer when
  // one is wanted.
  static void Owned(const std::shared_ptr<T>& v, std::vector<OwnedObject>& out) {
    if (!v) return;
    const ClassInfo& declared = Declared();
    if (declared.Derived().empty()) {  // the common case: no other class to look for
      out.push_back(OwnedObject{&declared, const_cast<void*>(static_cast<const void*>(v.get())), &v, &Share});
      return;
    }
    auto [cls, object] = nrbf::RuntimeClass(declared, v.get());
    out.push_back(OwnedObject{cls, const_cast<void*>(object), &v, &Share});
  }
  // Shares the ownership of the pointer at `holder`, pointing at `object` (the
  // same object as its runtime class).
  static std::shared_ptr<void> Share(const void* holder, void* object) {
    return std::shared_ptr<void>(*static_cast<const std::shared_ptr<T>*>(holder), object);
  }
};

// A back reference that must not keep its object alive (it breaks a cycle of
// shared pointers: a node and its land). Written like a shared pointer; after
// a read it points at the object the graph's owning members hold.
template <class T>
struct ValueCodec<std::weak_ptr<T>> {
  using Strong = ValueCodec<std::shared_ptr<T>>;
  static const NetTypeInfo& Type() { return Strong::Type(); }
  // An object that is already gone locks to null and is written as null.
  static void Write(nrbf::Writer& w, const std::weak_ptr<T>& v) { Strong::Write(w, v.lock()); }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, std::weak_ptr<T>& out) {
    // The strong pointer lives just for this call. Until the binder goes, its own slot keeps the
    // object alive; afterwards some owning member has to, or the weak pointer expires.
    std::shared_ptr<T> strong;
    if (!Strong::Read(b, v, strong)) return false;
    out = strong;
    return true;
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const std::weak_ptr<T>& v) {
    Strong::Dump(d, path, v.lock());
  }
  // The lock ends with this call, so the pointer returned stays valid only if something else owns
  // the object. There is no Owned function here, which keeps back references out of ownership
  // walks.
  static std::pair<const ClassInfo*, void*> Held(const std::weak_ptr<T>& v) { return Strong::Held(v.lock()); }
};

// --- containers ---------------------------------------------------------------

namespace nrbf {

template <class T>
void WriteItems(Writer& w, std::int32_t id, const T* data, std::size_t n) {
  // Worked out once per element type. It chooses the array record: primitives and strings have
  // compact forms, and everything else names its element type in a general one.
  static const MemberType element = ElementTypeOf(ValueCodec<T>::Type());
  auto len = static_cast<std::int32_t>(n);
  if (element.binaryType == BinaryType::Primitive) {
    w.ArraySinglePrimitive(id, len, element.prim);
  } else if (element.binaryType == BinaryType::String) {
    w.ArraySingleString(id, len);
  } else {
    w.BinaryArraySingle(id, len, element);
  }
  for (std::size_t i = 0; i < n; ++i) ValueCodec<T>::Write(w, data[i]);
}

// Writes a whole single-dimension array; bools go out as one byte each.
template <class T>
void WriteArray(Writer& w, std::int32_t id, const std::vector<T>& v) {
  if constexpr (std::is_same_v<T, bool>) {
    // std::vector<bool> packs its values into bits and has no data(), so it is unpacked first:
    // {true, false, true} goes out as the bytes 1, 0, 1.
    std::vector<std::uint8_t> bytes(v.begin(), v.end());
    w.ArraySinglePrimitive(id, static_cast<std::int32_t>(bytes.size()), PrimitiveType::Boolean);
    w.Raw(bytes.data(), bytes.size());
  } else {
    WriteItems<T>(w, id, v.data(), v.size());
  }
}

// What a list item read before gives again as it stands: the type of a
// holder record, the text of a string record (nullptr when not read yet).
inline const TypeRef* KnownItem(Binder& b, const Value& v, const TypeRef*) {
  return b.KnownType(v);
}
// The unnamed last argument carries no data. ReadItems passes a null pointer of its item type, and
// that type selects the overload.
inline const NetString* KnownItem(Binder& b, const Value& v, const NetString*) {
  return b.KnownText(v);
}

// `count` must not exceed the array's length, because the values are indexed without a check; the
// List reader tests its _size first, and the array reader passes the full length.
template <class T>
bool ReadItems(Binder& b, const Node& array, std::size_t count, std::vector<T>& out) {
  if constexpr (std::is_same_v<T, TypeRef> || std::is_same_v<T, NetString>) {
    // Type and name lists name a few types and texts many times: one read
    // before is copied as it stands.
    out.clear();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (const auto* known = KnownItem(b, array.values[i], static_cast<const T*>(nullptr))) {
        out.emplace_back(*known);
      } else if (!ValueCodec<T>::Read(b, array.values[i], out.emplace_back())) {
        return false;
      }
    }
    return true;
  }
  // Clearing before resizing makes each item start freshly constructed; resizing alone would keep
  // old contents in a list that is being reused.
  out.clear();
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      // An element of std::vector<bool> is a proxy and cannot bind to the bool& that Read takes,
      // so the value passes through a local.
      bool x = false;
      if (!ValueCodec<bool>::Read(b, array.values[i], x)) return false;
      out[i] = x;
    } else {
      if (!ValueCodec<T>::Read(b, array.values[i], out[i])) return false;
    }
  }
  return true;
}

template <class T>
void DumpItems(Dumper& d, const std::string& path, const std::vector<T>& v) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      ValueCodec<bool>::Dump(d, path + "[" + std::to_string(i) + "]", static_cast<bool>(v[i]));
    } else {
      ValueCodec<T>::Dump(d, path + "[" + std::to_string(i) + "]", v[i]);
    }
  }
}

template <class X>
struct ContainerCodec;

// Whether a member type may own described objects: shared pointers (to a
// class or a container) and containers of such members.
template <class V>
constexpr bool kMayOwn = false;
// Weak pointers have no case here and fall to the default false, so a member meant to break a
// cycle is not counted as an owner.
template <class T>
constexpr bool kMayOwn<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kMayOwn<std::vector<T>> = kMayOwn<T>;
template <class T>
constexpr bool kMayOwn<NetArray<T>> = kMayOwn<T>;
// More specific than the plain vector case, so it is chosen for dictionaries. Only the value type
// matters, since keys are strings, ints or enums.
template <class K, class V>
constexpr bool kMayOwn<std::vector<std::pair<K, V>>> = kMayOwn<V>;

template <class V>
constexpr bool kIsPair = false;
template <class K, class V>
constexpr bool kIsPair<std::pair<K, V>> = true;

// The objects a list, an array or a dictionary's values own.
template <class X>
void OwnedItems(const X& items, std::vector<OwnedObject>& out) {
  using Item = typename X::value_type;
  // The tests run at compile time because codecs of types that own nothing have no Owned function;
  // a plain call would not compile for a list of ints.
  if constexpr (kIsPair<Item>) {
    using V = typename Item::second_type;
    if constexpr (kMayOwn<V>)
      for (const auto& entry : items) ValueCodec<V>::Owned(entry.second, out);
  } else if constexpr (kMayOwn<Item>) {
    for (const auto& item : items) ValueCodec<Item>::Owned(item, out);
  }
}

// List<T>
template <class T>
struct ContainerCodec<std::vector<T>> {
  using X = std::vector<T>;
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::List, .element = &ValueCodec<T>::Type};
    return t;
  }
  // Describes the array inside the list. A list is saved as two records, the List object and its
  // _items array, and both come from the one vector.
  static const NetTypeInfo& ItemsType() {
    static const NetTypeInfo t{.kind = NetKind::Array, .element = &ValueCodec<T>::Type};
    return t;
  }
  static void WriteBody(Writer& w, std::int32_t id, const void* object, const void*) {
    const X& v = *static_cast<const X*>(object);
    w.ClassRecord(id, &Type(), nullptr, [](ClassShape& s) {
      s.name = Type().FullName();
      s.system = true;
      s.names = {"_items", "_size", "_version"};
      s.types = {MemberTypeOf(ItemsType()), MemberTypeOf(ValueCodec<std::int32_t>::Type()),
                 MemberTypeOf(ValueCodec<std::int32_t>::Type())};
    });
    // Both records share the vector's address, so the array goes under a different tag; under the
    // list's own tag it would have the same identity as the list. The values must follow the order
    // of the names above: _items, _size, _version.
    w.ObjectReference(object, &ItemsType(), &WriteItemsOf, object, nullptr);
    w.I32(static_cast<std::int32_t>(v.size()));
    // A vector keeps no _version, so its size is written there. ReadBody does not look at the
    // member.
    w.I32(static_cast<std::int32_t>(v.size()));
  }
  static void WriteItemsOf(Writer& w, std::int32_t id, const void* object, const void*) {
    WriteArray<T>(w, id, *static_cast<const X*>(object));
  }
  static bool ReadBody(Binder& b, const Node& node, X& out) {
    if (node.kind != Node::Kind::Class || !b.ClassNameStartsWith(node, "System.Collections.Generic.List`1"))
      return b.Fail("wrong shape: expected a List, found " + b.G().MetaOf(node).name);
    // A List record without _size counts as empty, even when it has an _items array.
    std::int64_t size = 0;
    if (const Value* s = b.Member(node, "_size"); s && !ReadInteger(b, *s, size, "List _size")) return false;
    const Value* items = b.Member(node, "_items");
    if (!items || items->IsNull()) {
      if (size != 0) return b.Fail("List _size " + std::to_string(size) + " without _items");
      out.clear();
      return true;
    }
    const Node* array = b.ArrayNode(*items, "List _items");
    if (!array) return false;
    // The array may be longer than the list, since .NET keeps spare capacity: with _size 3 and 4
    // items, the first 3 are read. The sign is tested first because the comparison after it is
    // unsigned.
    if (size < 0 || static_cast<std::uint64_t>(size) > array->values.size())
      return b.Fail("List _size " + std::to_string(size) + " is outside its _items (" +
                    std::to_string(array->values.size()) + ")");
    const auto count = static_cast<std::size_t>(size);
    if constexpr (std::is_same_v<T, TypeRef> || std::is_same_v<T, NetString>) {
      // A list naming the same records as the last one read is a copy of it.
      Binder::LastList& last = b.LastListOf(&ItemsType());
      const Value* values = array->values.data();
      if (last.items && last.count == count && Binder::SameReferences(last.values, values, count)) {
        out = *static_cast<const X*>(last.items);
        return true;
      }
      if (!ReadItems<T>(b, *array, count, out)) return false;
      // Recorded after a successful read, so a list that failed is not copied from. The address of
      // `out` is kept, so the list has to stay in place and unchanged while later lists are read.
      last = Binder::LastList{values, count, &out};
      return true;
    }
    return ReadItems<T>(b, *array, count, out);
  }
  static std::string Head(const X& v) { return "list " + std::to_string(v.size()); }
  static void DumpChildren(Dumper& d, const std::string& path, const X& v) { DumpItems<T>(d, path, v); }
};

// T[]
template <class T>
struct ContainerCodec<NetArray<T>> {
  using X = NetArray<T>;
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{.kind = NetKind::Array, .element = &ValueCodec<T>::Type};
    return t;
  }
  static void WriteBody(Writer& w, std::int32_t id, const void* object, const void*) {
    WriteArray<T>(w, id, *static_cast<const X*>(object));
  }
  static bool ReadBody(Binder& b, const Node& node, X& out) {
    if (node.kind != Node::Kind::Array) return b.Fail("wrong shape: expected an array");
    // An array has no separate size member, so its whole length is read, unlike a List's items.
    return ReadItems<T>(b, node, node.values.size(), out);
  }
  static std::string Head(const X& v) { return "array " + std::to_string(v.size()); }
  static void DumpChildren(Dumper& d, const std::string& path, const X& v) { DumpItems<T>(d, path, v); }
};

template <class K>
std::string KeyText(const K& k) {
  // String keys are quoted and enum keys appear as numbers, so an enum key with value 3 gives a
  // path ending in [3].
  if constexpr (std::is_same_v<K, std::string>) {
    return Dumper::Quote(k);
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<K>>(k)));
  } else {
    return std::to_string(k);
  }
}

// Dictionary<K, V>
template <class K, class V>
struct ContainerCodec<std::vector<std::pair<K, V>>> {
  using X = std::vector<std::pair<K, V>>;
  static_assert(std::is_same_v<K, std::string> || std::is_same_v<K, std::int32_t> || std::is_enum_v<K>,
                "dictionary keys are strings, ints or enums");
  static const NetTypeInfo& Type() {
    static const NetTypeInfo t{
        .kind = NetKind::Dictionary, .element = &ValueCodec<V>::Type, .key = &ValueCodec<K>::Type};
    return t;
  }
  static std::string ArgList() {
    return "[[" + ValueCodec<K>::Type().AssemblyQualifiedName() + "],[" +
           ValueCodec<V>::Type().AssemblyQualifiedName() + "]]";
  }
  static const std::string& PairName() {
    // Built once and kept, because WritePairs describes its records with this name.
    static const std::string n = "System.Collections.Generic.KeyValuePair`2" + ArgList();
    return n;
  }
  static const void* PairTag() {
    // One static per key and value type, so its address tells the pair records of one dictionary
    // type from those of another.
    static const int tag = 0;
    return &tag;
  }
  // The comparer has no members, so its record is the name alone. It is referred to by key type
  // and ComparerTag, not by dictionary, so dictionaries with the same key type share one comparer
  // object.
  static void WriteComparer(Writer& w, std::int32_t id, const void*, const void*) {
    w.ClassRecord(id, &ValueCodec<K>::Type(), ComparerTag(), [](ClassShape& s) {
      s.name = ComparerName(ValueCodec<K>::Type());
      s.system = true;
    });
  }
  static void WriteBody(Writer& w, std::int32_t id, const void* object, const void*) {
    const X& v = *static_cast<const X*>(object);
    static const int kEmptyShape = 0;
    const MemberType i32 = MemberTypeOf(ValueCodec<std::int32_t>::Type());
    if (v.empty()) {
      // An empty dictionary has three members instead of four. The extra tag keeps this shape
      // apart from the full one, which is keyed by the same type.
      w.ClassRecord(id, &Type(), &kEmptyShape, [&](ClassShape& s) {
        s.name = Type().FullName();
        s.system = true;
        s.names = {"Version", "Comparer", "HashSize"};
        s.types = {i32,
                   MemberType{.binaryType = BinaryType::SystemClass,
                              .className = ComparerName(ValueCodec<K>::Type())},
                   i32};
      });
      w.I32(0);
      w.ObjectReference(&ValueCodec<K>::Type(), ComparerTag(), &WriteComparer, nullptr, nullptr);
      // A HashSize of 0 is what makes ReadBody stop before it looks for pairs, so leaving
      // KeyValuePairs out is no error.
      w.I32(0);
      return;
    }
    w.ClassRecord(id, &Type(), nullptr, [&](ClassShape& s) {
      s.name = Type().FullName();
      s.system = true;
      s.names = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
      s.types = {
          i32,
          MemberType{.binaryType = BinaryType::SystemClass, .className = ComparerName(ValueCodec<K>::Type())},
          i32, MemberType{.binaryType = BinaryType::SystemClass, .className = PairName() + "[]"}};
    });
    w.I32(static_cast<std::int32_t>(v.size()));
    w.ObjectReference(&ValueCodec<K>::Type(), ComparerTag(), &WriteComparer, nullptr, nullptr);
    // Four entries give a HashSize of 7. For a dictionary with entries it is never 0, which would
    // make the reader drop the pairs.
    w.I32(HashSizeFor(v.size()));
    // The array of pairs belongs to the same vector as the dictionary record, so it is told apart
    // by PairTag.
    w.ObjectReference(object, PairTag(), &WritePairs, object, nullptr);
  }
  static void WritePairs(Writer& w, std::int32_t id, const void* object, const void*) {
    const X& v = *static_cast<const X*>(object);
    w.BinaryArraySingle(id, static_cast<std::int32_t>(v.size()),
                        MemberType{.binaryType = BinaryType::SystemClass, .className = PairName()});
    for (const auto& entry : v) {
      // Named references rather than a structured binding: clang 14 cannot
      // name a binding inside the requires-expression below.
      const auto& key = entry.first;
      const auto& value = entry.second;
      const ClassInfo* runtime = nullptr;
      if constexpr (requires { ValueCodec<V>::Runtime(value); }) runtime = ValueCodec<V>::Runtime(value);
      // The runtime class is part of the shape's key, because the pair declares its value under
      // that class: values of two derived classes in one dictionary need two shapes. The pair
      // itself is a value and takes a fresh id.
      w.ClassRecord(w.NewValueId(), PairTag(), runtime, [&](ClassShape& s) {
        s.name = PairName();
        s.system = true;
        s.names = {"key", "value"};
        MemberType vt = MemberTypeOf(ValueCodec<V>::Type());
        if (runtime) vt.className = runtime->Name();
        s.types = {MemberTypeOf(ValueCodec<K>::Type()), vt};
      });
      ValueCodec<K>::Write(w, key);
      ValueCodec<V>::Write(w, value);
    }
  }
  static bool ReadBody(Binder& b, const Node& node, X& out) {
    // Cleared at the start so that the early return for a HashSize of 0, or for a record without
    // one, leaves an empty dictionary.
    out.clear();
    if (node.kind != Node::Kind::Class ||
        !b.ClassNameStartsWith(node, "System.Collections.Generic.Dictionary`2"))
      return b.Fail("wrong shape: expected a Dictionary, found " + b.G().MetaOf(node).name);
    std::int64_t hashSize = 0;
    if (const Value* h = b.Member(node, "HashSize"); h && !ReadInteger(b, *h, hashSize, "HashSize"))
      return false;
    if (hashSize == 0) return true;  // .NET ignores the pairs without buckets
    const Value* pairs = b.Member(node, "KeyValuePairs");
    if (!pairs) return b.Fail("Member 'KeyValuePairs' was not found.");
    const Node* array = b.ArrayNode(*pairs, "KeyValuePairs");
    if (!array) return false;
    // Room for each pair is made in advance, so the entries do not move while later ones are read
    // into place.
    out.reserve(array->values.size());
    for (const Value& slot : array->values) {
      const Node* pair = b.ClassNode(slot, "KeyValuePair");
      if (!pair) return false;
      const Value* key = b.Member(*pair, "key");
      const Value* value = b.Member(*pair, "value");
      if (!key || !value) return b.Fail("dictionary pair without key or value");
      // Tested here because the string codec would turn a null key into an empty text and let it
      // through.
      if (key->IsNull()) return b.Fail("dictionary key is null");
      auto& entry = out.emplace_back();
      if (!ValueCodec<K>::Read(b, *key, entry.first) || !ValueCodec<V>::Read(b, *value, entry.second))
        return false;
    }
    // Checked once all pairs are in. A vector would accept a repeated key silently, whereas a .NET
    // dictionary refuses it.
    if (HasRepeatedKey(out)) return b.Fail("An item with the same key has already been added.");
    return true;
  }
  // Whether two pairs share a key: one pass that files each pair's position in
  // an open-addressing table by its key's hash, so that a dictionary of any
  // size is checked in time linear in its size.
  static bool HasRepeatedKey(const X& pairs) {
    if (pairs.size() < 2) return false;
    // The table gets a power of two of at least twice the number of pairs: 10 pairs need 20 slots
    // and get 32, with bits at 5. At least half the slots stay empty, so a search always ends.
    unsigned bits = 4;
    while ((std::size_t{1} << bits) < pairs.size() * 2) ++bits;
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    std::vector<std::uint32_t> slots(mask + 1, 0);  // a pair's position + 1; 0 is empty
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const K& key = pairs[i].first;
      const std::uint64_t hash = std::hash<K>{}(key);
      // Multiplying spreads neighbouring keys apart, and the shift keeps the top bits as the slot,
      // 0 to 31 when bits is 5. A taken slot sends the search to the next one, and the mask wraps
      // it round to the start.
      for (std::size_t at = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));;
           at = (at + 1) & mask) {
        if (slots[at] == 0) {
          slots[at] = static_cast<std::uint32_t>(i + 1);
          break;
        }
        // The keys themselves are compared, since different keys can land on the same slot.
        if (pairs[slots[at] - 1].first == key) return true;
      }
    }
    return false;
  }
  static std::string Head(const X& v) { return "dict " + std::to_string(v.size()); }
  static void DumpChildren(Dumper& d, const std::string& path, const X& v) {
    // Sorting pointers leaves the dictionary's own order alone and copies no values. With keys in
    // order, two dictionaries with equal contents dump alike however their pairs were added.
    std::vector<const std::pair<K, V>*> sorted;
    for (const auto& e : v) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* c) { return a->first < c->first; });
    for (auto* e : sorted) ValueCodec<V>::Dump(d, path + "[" + KeyText(e->first) + "]", e->second);
  }
};

template <class X>
bool ReadContainerNode(Binder& b, const Value& v, X& out) {
  // An array is a node of its own kind, while List and Dictionary are class records, so the
  // container type decides which node to ask for.
  if constexpr (std::is_same_v<X, NetArray<typename X::value_type>>) {
    const Node* node = b.ArrayNode(v, "array");
    return node && ContainerCodec<X>::ReadBody(b, *node, out);
  } else {
    const Node* node = b.ClassNode(v, "collection");
    return node && ContainerCodec<X>::ReadBody(b, *node, out);
  }
}

}  // namespace nrbf

// A container held by value: never null (null reads as empty), never shared.
template <class X>
struct ValueCodec<X, std::enable_if_t<nrbf::kIsContainer<X>>> {
  using C = nrbf::ContainerCodec<X>;
  static const NetTypeInfo& Type() { return C::Type(); }
  static void Write(nrbf::Writer& w, const X& v) {
    // The member's own address is its identity, so two containers with equal contents still get
    // separate records.
    w.ObjectReference(&v, &C::Type(), &C::WriteBody, &v, nullptr);
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, X& out) {
    if (v.IsNull()) {
      out.clear();
      return true;
    }
    // Nothing is looked up in the binder's cache: when two members refer to one record, each reads
    // it into a container of its own.
    return nrbf::ReadContainerNode(b, v, out);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const X& v) {
    if (!d.Visit(path, &v, &C::Type())) return;
    d.Line(path, C::Head(v));
    C::DumpChildren(d, path, v);
  }
  static std::pair<const ClassInfo*, void*> Held(const X&) { return {nullptr, nullptr}; }
  static void Owned(const X& v, std::vector<OwnedObject>& out) { nrbf::OwnedItems(v, out); }
};

// A container held by shared pointer: may be null, and two members may hold the same one.
template <class X>
struct ValueCodec<std::shared_ptr<X>, std::enable_if_t<nrbf::kIsContainer<X>>> {
  using C = nrbf::ContainerCodec<X>;
  static const NetTypeInfo& Type() { return C::Type(); }
  static void Write(nrbf::Writer& w, const std::shared_ptr<X>& v) {
    if (!v) {
      w.Null();
      return;
    }
    // Identified by the container's address, not the pointer's, so members that hold the same one
    // refer to a single record.
    w.ObjectReference(v.get(), &C::Type(), &C::WriteBody, v.get(), nullptr);
  }
  static bool Read(nrbf::Binder& b, const nrbf::Value& v, std::shared_ptr<X>& out) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    // Needed before the cache is used, because Shared keys an unresolved value by its reference
    // number.
    if (v.kind != nrbf::Value::Kind::Reference) return b.Fail("wrong shape: expected a collection");
    std::shared_ptr<void>& cached = b.Shared(v, &C::Type());
    if (cached) {
      out = std::static_pointer_cast<X>(cached);
      return true;
    }
    auto made = std::make_shared<X>();
    // The reference is taken before `made` is moved into the cache. Filing the container before
    // reading its items lets an item that refers back to it find this same one, where otherwise
    // the read would start again without end.
    X& items = *made;
    out = made;
    cached = std::move(made);
    return nrbf::ReadContainerNode(b, v, items);
  }
  static void Dump(nrbf::Dumper& d, const std::string& path, const std::shared_ptr<X>& v) {
    if (!v) {
      d.Line(path, "null");
      return;
    }
    if (!d.Visit(path, v.get(), &C::Type())) return;
    d.Line(path, C::Head(*v));
    C::DumpChildren(d, path, *v);
  }
  static std::pair<const ClassInfo*, void*> Held(const std::shared_ptr<X>&) { return {nullptr, nullptr}; }
  static void Owned(const std::shared_ptr<X>& v, std::vector<OwnedObject>& out) {
    // The container itself is not listed, since it has no ClassInfo; the walk passes straight on
    // to what its items own.
    if (v) nrbf::OwnedItems(*v, out);
  }
};

}  // namespace eng
