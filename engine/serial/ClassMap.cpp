/*
 * Builds .NET type names and finishes and queries the field tables of saved classes.
 * ClassMap::Build describes a class and then calls Finish, which joins its own fields with
 * adapters around the base's fields. From then on a pointer to the derived object works for every
 * entry in the table. Lookups, zeroing and copying run over that joined list, while the public
 * field list is built on first request.
 */
#include "engine/serial/ClassMap.h"

#include <memory>

namespace eng {

TypeRef::TypeRef(NetString fullName, NetString assemblyName)
    // Freed by the last holder of the pair.
    : names_(std::make_unique<Names>(std::move(fullName), std::move(assemblyName)).release()) {}

// One static instance, so the returned reference stays valid for callers that keep it.
const NetString& TypeRef::Null() {
  static const NetString null;
  return null;
}

std::string AssemblyFullName(std::string_view simpleName) {
  if (simpleName == kCoreAssembly)
    return "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  return std::string(simpleName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string ActionTypeName(std::string_view argumentFullName, std::string_view argumentLibrary) {
  return "System.Action`1[[" + std::string(argumentFullName) + ", " + AssemblyFullName(argumentLibrary) +
         "]]";
}

std::string NetTypeInfo::FullName() const {
  switch (kind) {
    case NetKind::Boolean:
      return "System.Boolean";
    case NetKind::Byte:
      return "System.Byte";
    case NetKind::Int32:
      return "System.Int32";
    case NetKind::Int64:
      return "System.Int64";
    case NetKind::Single:
      return "System.Single";
    case NetKind::Double:
      return "System.Double";
    case NetKind::Decimal:
      return "System.Decimal";
    case NetKind::DateTime:
      return "System.DateTime";
    case NetKind::String:
      return "System.String";
    case NetKind::Enum:
      return std::string(enumName);
    case NetKind::Object:
      return cls().Name();
    case NetKind::List:
      // Generic arguments carry their own assembly inside the brackets, since they may live in a
      // different library from the list. An array only appends [] to its element's name and takes
      // the element's library.
      return "System.Collections.Generic.List`1[[" + element().AssemblyQualifiedName() + "]]";
    case NetKind::Array:
      return element().FullName() + "[]";
    case NetKind::Dictionary:
      return "System.Collections.Generic.Dictionary`2[[" + key().AssemblyQualifiedName() + "],[" +
             element().AssemblyQualifiedName() + "]]";
    case NetKind::Type:
      return "System.Type";
  }
  return {};
}

std::string_view NetTypeInfo::Library() const {
  switch (kind) {
    case NetKind::Enum:
      return enumLibrary;
    case NetKind::Object:
      return cls().Library();
    case NetKind::Array:
      return element().Library();
    default:
      // Generic containers belong to the core library whatever they hold; the element's library
      // already appears within the full name.
      return kCoreAssembly;
  }
}

namespace {

// A base class's field seen from the derived class.
class RebasedField final : public FieldBase {
 public:
  // The null type function marks this field as an adapter, which FieldBase::Type relies on. The
  // inner field is only referenced, so the base's table must outlive this one.
  RebasedField(const FieldBase& inner, void* (*toBase)(void*))
      : FieldBase(inner.Name(), nullptr), inner_(inner), toBase_(toBase) {}
  void Write(nrbf::Writer& w, const void* owner) const override { inner_.Write(w, Base(owner)); }
  bool Read(nrbf::Binder& b, const nrbf::Value& v, void* owner) const override {
    return inner_.Read(b, v, toBase_(owner));
  }
  void Dump(nrbf::Dumper& d, const std::string& path, const void* owner) const override {
    inner_.Dump(d, path, Base(owner));
  }
  void Zero(void* owner) const override { inner_.Zero(toBase_(owner)); }
  void Copy(const void* from, void* to) const override { inner_.Copy(Base(from), toBase_(to)); }
  std::pair<const ClassInfo*, void*> HeldObject(const void* owner) const override {
    return inner_.HeldObject(Base(owner));
  }
  void AppendOwned(const void* owner, std::vector<OwnedObject>& out) const override {
    inner_.AppendOwned(Base(owner), out);
  }
  const NetTypeInfo& InnerType() const { return inner_.Type(); }

 private:
  // The cast only lets toBase_ adjust the address; the result is const again and nothing is
  // written through it.
  const void* Base(const void* p) const { return toBase_(const_cast<void*>(p)); }
  const FieldBase& inner_;
  void* (*toBase_)(void*);
};

}  // namespace

const NetTypeInfo& FieldBase::Type() const {
  if (type_) return type_();
  // Valid only because RebasedField is the class that passes a null type function. Another
  // subclass doing so would make this cast undefined behaviour. For a field inherited over two
  // levels, the call passes through two adapters.
  return static_cast<const RebasedField*>(this)->InnerType();
}

// Must run once, after Describe: a second call would append the base's fields again. Asking for
// the base class builds its table first, so its list already includes the fields of its own bases.
void ClassInfo::Finish() {
  for (auto& f : ownFields_) fields_.push_back(std::move(f));
  ownFields_.clear();
  if (const ClassInfo* base = BaseClass()) {
    for (const auto& f : base->Fields()) fields_.push_back(std::make_unique<RebasedField>(*f, toBase_));
  }
}

const FieldBase* ClassInfo::FindField(std::string_view name) const {
  int i = FieldIndex(name);
  return i < 0 ? nullptr : fields_[static_cast<std::size_t>(i)].get();
}

// Returns the first match, so an own field hides a base field of the same name. The index counts
// own fields first, then inherited ones.
int ClassInfo::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]->Name() == name) return static_cast<int>(i);
  return -1;
}

const std::vector<PublicField>& ClassInfo::PublicFields() const {
  // call_once lets several threads ask for the list at the same time. The base's list is guarded
  // by its own flag, so the nested call below does not wait on this one.
  std::call_once(publicFieldsBuilt_, [this] {
    for (const auto& n : ownNames_) {
      PublicField f = n;
      f.nameText = NetString(f.name);
      // Static names got their type when described. Instance fields are resolved only now because
      // naming an object type calls cls(), which needs that class's table.
      if (!f.isStatic) {
        if (const FieldBase* field = FindField(f.name)) f.type = field->Type().AsTypeRef();
      }
      publicFields_.push_back(std::move(f));
    }
    if (const ClassInfo* base = BaseClass()) {
      for (const auto& f : base->PublicFields()) publicFields_.push_back(f);
    }
  });
  return publicFields_;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->BaseClass())
    if (c == &other) return true;
  return false;
}

// Walks from this class towards the root, adjusting the pointer at each step because a base
// subobject may start at a different address. With C deriving from B and B from A, reaching A
// applies C's conversion, then B's. The object must really be of this class, as nothing here
// checks it.
void* ClassInfo::Upcast(void* object, const ClassInfo& target) const {
  for (const ClassInfo* c = this; c; c = c->BaseClass()) {
    if (c == &target) return object;
    if (!c->toBase_) return nullptr;
    object = c->toBase_(object);
  }
  return nullptr;
}

std::shared_ptr<void> ClassInfo::NewZeroed() const {
  auto p = create_ ? create_() : nullptr;
  if (p) {
    // The list includes the adapters, so inherited fields are zeroed as well. Members that were
    // not described keep what the constructor gave them.
    for (const auto& f : fields_) f->Zero(p.get());
  }
  return p;
}

// Returns false and leaves the target untouched when no instance field has this name, which
// includes names registered only as static.
bool ClassInfo::CopyField(std::string_view name, const void* from, void* to) const {
  const FieldBase* f = FindField(name);
  if (!f) return false;
  f->Copy(from, to);
  return true;
}

}  // namespace eng
