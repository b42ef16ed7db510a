/*
 * Holds the parts of the codecs that do not depend on a template type. On the way out it turns
 * type descriptors into the member types and shapes that class records declare, then writes
 * objects field by field in that same order. On the way in, the Read functions check a graph
 * value's kind and either fill their output or record a failure in the Binder. Type values are
 * shared in both directions: the writer is given a callback for the holder record, and the binder
 * keeps the type read from each holder.
 */
#include "engine/serial/nrbf/Codec.h"

namespace eng::nrbf {

namespace {

// None doubles as the answer "not a primitive", which MemberTypeOf and ElementTypeOf test for.
// Enums get None as well, since they are declared as classes.
PrimitiveType PrimitiveOf(NetKind k) {
  switch (k) {
    case NetKind::Boolean:
      return PrimitiveType::Boolean;
    case NetKind::Byte:
      return PrimitiveType::Byte;
    case NetKind::Int32:
      return PrimitiveType::Int32;
    case NetKind::Int64:
      return PrimitiveType::Int64;
    case NetKind::Single:
      return PrimitiveType::Single;
    case NetKind::Double:
      return PrimitiveType::Double;
    case NetKind::Decimal:
      return PrimitiveType::Decimal;
    case NetKind::DateTime:
      return PrimitiveType::DateTime;
    default:
      return PrimitiveType::None;
  }
}

MemberType ClassType(std::string name, std::string_view library) {
  return MemberType{.binaryType = library == kCoreAssembly ? BinaryType::SystemClass : BinaryType::Class,
                    .className = std::move(name)};
}

// Covers more widths than the codecs write, so ReadInteger also accepts a number saved with
// another integer type.
bool IsIntegerPrimitive(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
      return true;
    default:
      return false;
  }
}

void WriteTypeHolder(Writer& w, std::int32_t id, const void* object, const void*) {
  // Its address is the key of this record shape; the value is not used.
  static const int kHolderTag = 0;
  const TypeRef& t = *static_cast<const TypeRef*>(object);
  w.ClassRecord(id, &kHolderTag, nullptr, [](ClassShape& s) {
    s.name = "System.UnitySerializationHolder";
    s.system = true;
    s.names = {"Data", "UnityType", "AssemblyName"};
    s.types = {MemberType{.binaryType = BinaryType::String},
               MemberType{.binaryType = BinaryType::Primitive, .prim = PrimitiveType::Int32},
               MemberType{.binaryType = BinaryType::String}};
  });
  w.SharedString(t.FullName());
  w.I32(4);
  // ReadTypeRef insists on a string for AssemblyName, so a missing name goes out as an empty text
  // rather than null.
  if (t.AssemblyName()) {
    w.SharedString(t.AssemblyName());
  } else {
    w.String(std::string_view());
  }
}

}  // namespace

MemberType MemberTypeOf(const NetTypeInfo& t) {
  switch (t.kind) {
    case NetKind::String:
      return MemberType{.binaryType = BinaryType::String};
    case NetKind::Enum:
      return ClassType(std::string(t.enumName), t.enumLibrary);
    case NetKind::Object:
      return ClassType(t.cls().Name(), t.cls().Library());
    case NetKind::List:
    case NetKind::Dictionary:
      return MemberType{.binaryType = BinaryType::SystemClass, .className = t.FullName()};
    case NetKind::Type:
      return MemberType{.binaryType = BinaryType::SystemClass,
                        .className = "System.UnitySerializationHolder"};
    case NetKind::Array: {
      const NetTypeInfo& e = t.element();
      if (PrimitiveOf(e.kind) != PrimitiveType::None)
        return MemberType{.binaryType = BinaryType::PrimitiveArray, .prim = PrimitiveOf(e.kind)};
      if (e.kind == NetKind::String) return MemberType{.binaryType = BinaryType::StringArray};
      if (e.kind == NetKind::Type)
        return MemberType{.binaryType = BinaryType::SystemClass, .className = "System.Type[]"};
      return ClassType(t.FullName(), t.Library());
    }
    default:
      return MemberType{.binaryType = BinaryType::Primitive, .prim = PrimitiveOf(t.kind)};
  }
}

// Differs from MemberTypeOf for System.Type: a member declares the holder class, while an array
// declares System.Type itself as its element.
MemberType ElementTypeOf(const NetTypeInfo& t) {
  if (PrimitiveOf(t.kind) != PrimitiveType::None)
    return MemberType{.binaryType = BinaryType::Primitive, .prim = PrimitiveOf(t.kind)};
  if (t.kind == NetKind::Type)
    return MemberType{.binaryType = BinaryType::SystemClass, .className = "System.Type"};
  return MemberTypeOf(t);
}

// Names and types are appended in field table order, the order in which WriteClassObject writes
// the values. The shape must arrive with both lists empty.
void BuildShape(const ClassInfo& cls, ClassShape& shape) {
  shape.name = cls.Name();
  shape.gameLibrary = cls.Library() != kCoreAssembly;
  shape.system = !shape.gameLibrary;
  for (const auto& f : cls.Fields()) {
    shape.names.push_back(f->Name());
    shape.types.push_back(MemberTypeOf(f->Type()));
  }
}

void WriteClassObject(Writer& w, std::int32_t id, const void* object, const void* extra) {
  const ClassInfo& cls = *static_cast<const ClassInfo*>(extra);
  w.ClassRecord(id, &cls, nullptr, [&](ClassShape& s) { BuildShape(cls, s); });
  for (const auto& f : cls.Fields()) f->Write(w, object);
}

// The first derived entry whose match accepts the object wins, so the order of Derived() matters.
// The pointer returned is the one match gives, which may differ from the address passed in.
std::pair<const ClassInfo*, const void*> RuntimeClass(const ClassInfo& declared, const void* object) {
  for (const auto& d : declared.Derived()) {
    if (const void* p = d.match(object)) return {&d.cls(), p};
  }
  return {&declared, object};
}

// A count of 4 gives 7 and a count of 12 gives 17. Past the table, odd numbers from the count
// upwards are tried by division until a prime turns up.
std::int32_t HashSizeFor(std::size_t count) {
  static constexpr std::int32_t kPrimes[] = {
      3,   7,   11,  17,  23,  29,   37,   47,   59,   71,   89,   107,  131,  163,  197,  239,  293,  353,
      431, 521, 631, 761, 919, 1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
  for (std::int32_t p : kPrimes)
    if (static_cast<std::size_t>(p) >= count) return p;
  for (std::size_t n = count | 1;; n += 2) {
    bool prime = true;
    for (std::size_t d = 3; d * d <= n; d += 2) {
      if (n % d == 0) {
        prime = false;
        break;
      }
    }
    if (prime) return static_cast<std::int32_t>(n);
  }
}

bool ReadInteger(Binder& b, const Value& v, std::int64_t& out, std::string_view what) {
  if (v.kind == Value::Kind::Primitive && IsIntegerPrimitive(v.prim)) {
    out = v.Signed();
    return true;
  }
  if (v.kind == Value::Kind::Reference) {
    const Node* n = b.G().Deref(v);
    if (n && n->kind == Node::Kind::Class) {
      // An enum arrives as a class record whose value__ member holds the number; a bare integer
      // was accepted above.
      const Value* boxed = b.Member(*n, "value__");
      if (boxed && boxed->kind == Value::Kind::Primitive && IsIntegerPrimitive(boxed->prim)) {
        out = boxed->Signed();
        return true;
      }
    }
  }
  return b.Fail("wrong shape: expected an integer for " + std::string(what));
}

bool ReadDecimal(Binder& b, const Value& v, Decimal& out) {
  if (!v.IsPrimitive(PrimitiveType::Decimal)) return b.Fail("wrong shape: expected a decimal value");
  // The value's bits are an index into the graph's text table, not the decimal itself.
  const std::string_view text = b.G().texts[v.Bits()];
  auto d = Decimal::Parse(text);
  if (!d) return b.Fail("decimal text '" + std::string(text) + "' is not a valid decimal");
  out = *d;
  return true;
}

bool ReadDateTimeRaw(Binder& b, const Value& v, std::int64_t& out) {
  if (!v.IsPrimitive(PrimitiveType::DateTime)) return b.Fail("wrong shape: expected a DateTime value");
  out = static_cast<std::int64_t>(v.Bits());
  return true;
}

bool ReadTypeRef(Binder& b, const Value& v, TypeRef& out) {
  if (v.IsNull()) {
    out = {};
    return true;
  }
  // One value per holder record: the many type lists that name a type share its texts.
  if (const TypeRef* known = b.KnownType(v)) {
    out = *known;
    return true;
  }
  const Node* n = b.ClassNode(v, "System.Type");
  if (!n) return false;
  const std::string& name = b.G().MetaOf(*n).name;
  if (name != "System.UnitySerializationHolder")
    return b.Fail("wrong shape: expected a System.Type, found " + name);
  const Value* data = b.Member(*n, "Data");
  const Value* assembly = b.Member(*n, "AssemblyName");
  if (!data || !assembly) return b.Fail("System.Type value without Data or AssemblyName");
  NetString fullName, assemblyName;
  if (!b.SharedStringOf(*data, fullName) || !b.SharedStringOf(*assembly, assemblyName)) return false;
  TypeRef made(std::move(fullName), std::move(assemblyName));
  // Kept before the move below, which would otherwise leave an empty type to file.
  b.KeepType(*n, made);
  out = std::move(made);
  return true;
}

void WriteTypeRef(Writer& w, const TypeRef& t) {
  if (t.IsNull()) {
    w.Null();
    return;
  }
  w.TypeReference(t, &WriteTypeHolder);
}

void DumpTypeRef(Dumper& d, const std::string& path, const TypeRef& t) {
  if (t.IsNull()) {
    d.Line(path, "null");
    return;
  }
  const std::string assembly = t.AssemblyName().value_or("");
  // Types are told apart by text, not address. The newline keeps the two names separate, so "A"
  // with "BC" and "AB" with "C" give different keys.
  if (!d.VisitKey(path, *t.FullName() + "\n" + assembly)) return;
  d.Line(path, Dumper::TypeText(*t.FullName(), assembly));
}

// The class depends on the key: enums over Int32 have a comparer of their own, enums over other
// types use the object comparer, and the remaining keys use the generic one.
std::string ComparerName(const NetTypeInfo& key) {
  if (key.kind == NetKind::Enum) {
    const char* cmp = key.underlying == NetKind::Int32
                          ? "System.Collections.Generic.EnumEqualityComparer`1[["
                          : "System.Collections.Generic.ObjectEqualityComparer`1[[";
    return cmp + key.AssemblyQualifiedName() + "]]";
  }
  return "System.Collections.Generic.GenericEqualityComparer`1[[" + key.AssemblyQualifiedName() + "]]";
}

const void* ComparerTag() {
  static const int tag = 0;
  return &tag;
}

}  // namespace eng::nrbf
