#pragma once
// Field tables of saved types. Every C++ type that goes into a save file says
// once, without run-time reflection, what its .NET class is called, which
// library it belongs to, its base and its fields in declaration order. The
// record's header declares the table (engine/serial/FieldTypes.h is all it
// needs); the bottom of its source file describes it, with the value codecs
// of engine/serial/nrbf/Codec.h in reach:
//
//   // TimeData.h
//   template <> struct eng::ClassMapOf<TimeData> { static void Describe(eng::ClassMap<TimeData>& m); };
//   template <> struct eng::EnumOf<OrderState> { static constexpr const char* kName = "OrderState"; };
//
//   // TimeData.cpp
//   void eng::ClassMapOf<TimeData>::Describe(eng::ClassMap<TimeData>& m) {
//     m.Type("TimeData", eng::kGameAssembly).Base<BaseData>();
//     m.Field("CurrentDate", &TimeData::CurrentDate);  // eng::DateTime
//     m.Field("TreeTime", &TimeData::TreeTime);        // float
//     m.StaticName("OnNewYear");  // public static: named by the migration, not saved
//   }
//
// The table drives writing (engine/serial/nrbf/Nrbf.h), tolerant reading by
// name (missing fields stay zero, unknown ones are ignored, a read object is
// default-constructed and then every described field is zeroed) and the field
// migration of the save records (names, .NET types, per-field defaults).
//
// Member kinds (C++ member type -> .NET type):
//   std::int32_t / std::int64_t / std::uint8_t      int / long / byte
//   float / double / bool                           float / double / bool
//   eng::Decimal                                    decimal
//   eng::DateTime                                   DateTime (raw ticks | kind << 62)
//   std::string                                     string (null reads as "")
//   std::optional<std::string>                      string that may be null
//   eng::NetString                                  string that may be null, its text shared by copies
//   enum E with eng::EnumOf<E>                      enum E (underlying int32_t -> Int32, uint8_t -> Byte)
//   std::shared_ptr<R>, R described                 record / plain class (null allowed, identity kept:
//                                                   an object reached twice is written once, read as one)
//   std::weak_ptr<R>, R described                   the same, for a back reference that breaks a
//                                                   cycle of shared pointers (another member owns it)
//   std::vector<T>                                  List<T> (never null, never shared)
//   std::shared_ptr<std::vector<T>>                 List<T> that may be null or shared by two fields
//   eng::NetArray<T>, std::shared_ptr<NetArray<T>>  T[] (T: int, bool, string, described class, TypeRef)
//   std::vector<std::pair<K, V>>                    Dictionary<K, V>, insertion order = vector order
//   eng::NetDictionary<K, V> (same type, alias)     (K: string, int, enum); shared_ptr<...> for null/shared
//   eng::TypeRef                                    System.Type (null or empty fullName = null)
// A polymorphic member (interface or base class) is a std::shared_ptr<Base>
// whose table lists the concrete classes with Derived<D>(); the writer names
// the runtime class.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/serial/FieldTypes.h"

namespace eng {

namespace nrbf {
class Writer;
class Binder;
class Dumper;
struct Value;
}  // namespace nrbf

// What kind of .NET value a member holds.
enum class NetKind : std::uint8_t {
  Boolean,
  Byte,
  Int32,
  Int64,
  Single,
  Double,
  Decimal,
  DateTime,
  String,
  Enum,
  Object,
  List,
  Array,
  Dictionary,
  Type,
};

// The static .NET type of a member or element.
struct NetTypeInfo {
  NetKind kind = NetKind::Int32;
  NetKind underlying = NetKind::Int32;        // Enum: its underlying primitive
  std::string_view enumName = {};             // Enum
  std::string_view enumLibrary = {};          // Enum
  const ClassInfo& (*cls)() = nullptr;        // Object: the declared class
  const NetTypeInfo& (*element)() = nullptr;  // List/Array element, Dictionary value
  const NetTypeInfo& (*key)() = nullptr;      // Dictionary key

  // .NET FullName, e.g. "System.Int32", "TimeData", "Rec[]",
  // "System.Collections.Generic.List`1[[System.String, mscorlib, ...]]".
  std::string FullName() const;
  // Simple name of the library the type lives in.
  std::string_view Library() const;
  std::string AssemblyQualifiedName() const { return FullName() + ", " + AssemblyFullName(Library()); }
  TypeRef AsTypeRef() const { return TypeRef{FullName(), AssemblyFullName(Library())}; }
};

// A described object that a member owns (directly, or as an item of a list,
// array or dictionary it holds): its runtime class, the object as that class,
// and the shared pointer in the member that holds it.
struct OwnedObject {
  const ClassInfo* cls;
  void* object;
  const void* holder;
  // Makes a shared pointer to `object` that shares the holder's ownership.
  std::shared_ptr<void> (*share)(const void* holder, void* object);
};

// What the walks over saved graphs (engine/serial/OwnershipCycles.h) find out
// once about the classes that can be reached from a class.
struct OwnershipPlan;

// One described instance field of a class. `owner` pointers point at the
// class the table belongs to (base fields are adapted on Base<B>()).
class FieldBase {
 public:
  FieldBase(std::string name, const NetTypeInfo& (*type)()) : name_(std::move(name)), type_(type) {}
  virtual ~FieldBase() = default;
  const std::string& Name() const { return name_; }
  const NetTypeInfo& Type() const;

  virtual void Write(nrbf::Writer& w, const void* owner) const = 0;
  // False with the binder's error set when the value has the wrong shape.
  virtual bool Read(nrbf::Binder& b, const nrbf::Value& v, void* owner) const = 0;
  virtual void Dump(nrbf::Dumper& d, const std::string& path, const void* owner) const = 0;
  // Sets the member to its zero value (0, false, null, empty, zero date).
  virtual void Zero(void* owner) const = 0;
  // Copies the member's value (a shared pointer is shared, not cloned).
  virtual void Copy(const void* from, void* to) const = 0;
  // For a member holding a described class by shared pointer: the class of the
  // object it holds (its runtime class) and a pointer to it; {nullptr, nullptr}
  // otherwise or when null.
  virtual std::pair<const ClassInfo*, void*> HeldObject(const void* owner) const = 0;
  // Appends every described object the member owns (weak pointers own nothing).
  virtual void AppendOwned(const void* owner, std::vector<OwnedObject>& out) const = 0;

 private:
  std::string name_;
  const NetTypeInfo& (*type_)();
};

// A public field as the migration sees it: every public field of the type,
// instance and static, own ones first, then the base's.
struct PublicField {
  std::string name;
  TypeRef type;
  bool isStatic = false;
  NetString nameText = {};  // the name as a shared text, for the record's field lists
};

// The finished table of one class.
class ClassInfo {
 public:
  const std::string& Name() const { return name_; }
  std::string_view Library() const { return library_; }
  const ClassInfo* BaseClass() const { return base_ ? &base_() : nullptr; }
  // Instance fields as saved: own fields in declaration order, then the base's.
  const std::vector<std::unique_ptr<FieldBase>>& Fields() const { return fields_; }
  const FieldBase* FindField(std::string_view name) const;
  int FieldIndex(std::string_view name) const;
  // Built once per class; the names and types are shared by every list made from them.
  const std::vector<PublicField>& PublicFields() const;

  // True when this class is `other` or derives from it.
  bool IsA(const ClassInfo& other) const;
  // Converts a pointer to an object of this class into a pointer to its
  // subobject of class `target` (this class or a base); nullptr otherwise.
  void* Upcast(void* object, const ClassInfo& target) const;

  // A default-constructed instance (its constructor runs; the migration's
  // "fresh parameterless instance"). Null for interfaces.
  // Null for interfaces and for types marked NoParameterlessConstructor().
  std::shared_ptr<void> NewDefault() const { return create_ && parameterless_ ? create_() : nullptr; }
  bool HasParameterlessConstructor() const { return create_ && parameterless_; }
  // An instance as the reader makes one: constructed, then every described field
  // zeroed (the C++ type needs a default constructor for this even when the
  // .NET class has none).
  std::shared_ptr<void> NewZeroed() const;
  // Constructed only: for a reader that zeroes the described fields the record
  // does not give and reads all the others.
  std::shared_ptr<void> NewConstructed() const { return create_ ? create_() : nullptr; }
  // Copies field `name` from `from` to `to` (both objects of this class).
  bool CopyField(std::string_view name, const void* from, void* to) const;

  // Concrete classes a polymorphic member of this class may hold.
  struct DerivedEntry {
    const ClassInfo& (*cls)();
    const void* (*match)(const void* base);  // the derived object, or null when not of that class
    void* (*toBase)(void* derived);
  };
  const std::vector<DerivedEntry>& Derived() const { return derived_; }
  bool IsInterface() const { return !create_; }
  std::type_index CppType() const { return cppType_; }

  // Where the walks over saved graphs keep their plan for graphs rooted at
  // this class (one per kind of walk): made once, it lives as long as the table.
  struct OwnershipPlanSlot {
    std::once_flag made;
    std::shared_ptr<const OwnershipPlan> plan;
  };
  OwnershipPlanSlot& OwnershipPlans(std::size_t kind) const { return ownershipPlans_[kind]; }

 private:
  template <class T>
  friend class ClassMap;
  ClassInfo() : cppType_(typeid(void)) {}
  // Appends the base's fields (adapted to this class) after the own ones.
  void Finish();

  std::string name_;
  std::string library_{kGameAssembly};
  const ClassInfo& (*base_)() = nullptr;
  void* (*toBase_)(void*) = nullptr;
  std::vector<std::unique_ptr<FieldBase>> fields_;
  std::vector<std::unique_ptr<FieldBase>> ownFields_;
  std::vector<PublicField> ownNames_;  // own public fields, instance and static, in declaration order
  mutable std::once_flag publicFieldsBuilt_;
  mutable std::vector<PublicField> publicFields_;
  std::vector<DerivedEntry> derived_;
  std::shared_ptr<void> (*create_)() = nullptr;
  bool parameterless_ = true;
  std::type_index cppType_;
  mutable OwnershipPlanSlot ownershipPlans_[2];
};

// How a C++ member type is written, read and dumped. Specialized in
// engine/serial/nrbf/Codec.h for every supported kind.
template <class V, class Enable = void>
struct ValueCodec {
  static_assert(sizeof(V) == 0,
                "this member type cannot be saved, or engine/serial/nrbf/Codec.h is not included where "
                "the table is described; see engine/serial/ClassMap.h");
};

template <class T, class V>
class FieldOf final : public FieldBase {
 public:
  FieldOf(std::string name, V T::*member)
      : FieldBase(std::move(name), &ValueCodec<V>::Type), member_(member) {}
  void Write(nrbf::Writer& w, const void* owner) const override {
    ValueCodec<V>::Write(w, static_cast<const T*>(owner)->*member_);
  }
  bool Read(nrbf::Binder& b, const nrbf::Value& v, void* owner) const override {
    return ValueCodec<V>::Read(b, v, static_cast<T*>(owner)->*member_);
  }
  void Dump(nrbf::Dumper& d, const std::string& path, const void* owner) const override {
    ValueCodec<V>::Dump(d, path, static_cast<const T*>(owner)->*member_);
  }
  void Zero(void* owner) const override { static_cast<T*>(owner)->*member_ = V{}; }
  void Copy(const void* from, void* to) const override {
    static_cast<T*>(to)->*member_ = static_cast<const T*>(from)->*member_;
  }
  std::pair<const ClassInfo*, void*> HeldObject(const void* owner) const override {
    return ValueCodec<V>::Held(static_cast<const T*>(owner)->*member_);
  }
  void AppendOwned(const void* owner, std::vector<OwnedObject>& out) const override {
    // Only pointer and container codecs own objects; the others have no Owned.
    if constexpr (requires { ValueCodec<V>::Owned(static_cast<const T*>(owner)->*member_, out); })
      ValueCodec<V>::Owned(static_cast<const T*>(owner)->*member_, out);
  }

 private:
  V T::*member_;
};

// Builder handed to ClassMapOf<T>::Describe; Info() gives the finished table.
template <class T>
class ClassMap {
 public:
  ClassMap& Type(std::string name, std::string_view library = kGameAssembly) {
    info_.name_ = std::move(name);
    info_.library_ = std::string(library);
    return *this;
  }
  template <class B>
  ClassMap& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base_ = &ClassMap<B>::Info;
    info_.toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }
  template <class V>
  ClassMap& Field(std::string name, V T::*member) {
    info_.ownFields_.push_back(std::make_unique<FieldOf<T, V>>(std::move(name), member));
    info_.ownNames_.push_back(PublicField{info_.ownFields_.back()->Name(), {}, false});
    return *this;
  }
  // A public static field (an event): named by the migration, never saved.
  ClassMap& StaticName(std::string name, std::string netType = "System.Action",
                       std::string_view library = kCoreAssembly) {
    info_.ownNames_.push_back(
        PublicField{std::move(name), TypeRef{std::move(netType), AssemblyFullName(library)}, true});
    return *this;
  }
  // The .NET class has no parameterless constructor: the migration cannot make
  // a fresh instance (NewDefault() is null); reading still works.
  ClassMap& NoParameterlessConstructor() {
    info_.parameterless_ = false;
    return *this;
  }
  // A concrete class that a std::shared_ptr<T> member may hold.
  template <class D>
  ClassMap& Derived() {
    static_assert(std::is_base_of_v<T, D> && std::is_polymorphic_v<T>);
    info_.derived_.push_back(ClassInfo::DerivedEntry{
        &ClassMap<D>::Info,
        [](const void* base) -> const void* { return dynamic_cast<const D*>(static_cast<const T*>(base)); },
        [](void* derived) -> void* { return static_cast<T*>(static_cast<D*>(derived)); }});
    return *this;
  }

  static const ClassInfo& Info() {
    static const ClassInfo& info = Build();
    return info;
  }
  // Typed helpers for the migration.
  static bool CopyField(std::string_view name, const T& from, T& to) {
    return Info().CopyField(name, &from, &to);
  }
  static std::shared_ptr<T> NewZeroed() { return std::static_pointer_cast<T>(Info().NewZeroed()); }

 private:
  static const ClassInfo& Build();
  ClassInfo info_;
};

template <class T>
const ClassInfo& ClassMap<T>::Build() {
  // The table is built once and never changes: a constant of the process.
  static ClassMap<T> builder;
  builder.info_.cppType_ = std::type_index(typeid(T));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    builder.info_.create_ = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  ClassMapOf<T>::Describe(builder);
  builder.info_.Finish();
  return builder.info_;
}

}  // namespace eng
