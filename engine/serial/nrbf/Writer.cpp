#include "engine/serial/nrbf/Writer.h"

#include "engine/serial/ClassMap.h"

namespace eng::nrbf {

Writer::Writer() {
  bytes_.reserve(1 << 18);
  objects_.reserve(4096);
  strings_.reserve(4096);
  shapes_.reserve(64);
  queue_.reserve(4096);
}

void Writer::LengthPrefixed(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  while (n >= 0x80) {
    U8(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  U8(static_cast<std::uint8_t>(n));
  Raw(s.data(), s.size());
}

void Writer::Nulls(std::size_t count) {
  while (count > 0) {
    if (count == 1) {
      Null();
      return;
    }
    std::size_t run = count > 255 ? 255 : count;
    U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    U8(static_cast<std::uint8_t>(run));
    count -= run;
  }
}

void Writer::Reference(std::int32_t id) {
  U8(static_cast<std::uint8_t>(RecordType::MemberReference));
  I32(id);
}

void Writer::String(std::string_view s) {
  auto [it, fresh] = strings_.try_emplace(s, 0);
  if (!fresh) {
    Reference(it->second);
    return;
  }
  it->second = NewId();
  U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  I32(it->second);
  LengthPrefixed(s);
}

void Writer::ObjectReference(const void* identity, const void* tag, ObjectFn fn, const void* object,
                             const void* extra) {
  auto [it, fresh] = objects_.try_emplace(ShapeKey{identity, tag}, 0);
  if (fresh) {
    it->second = NewId();
    queue_.push_back(Pending{it->second, fn, object, extra});
  }
  Reference(it->second);
}

void Writer::KeyedReference(const std::string& key, ObjectFn fn, const void* object, const void* extra) {
  auto [it, fresh] = keyed_.try_emplace(key, 0);
  if (fresh) {
    it->second = NewId();
    queue_.push_back(Pending{it->second, fn, object, extra});
  }
  Reference(it->second);
}

void Writer::TypeReference(std::string_view fullName, std::string_view assemblyName, ObjectFn fn,
                           const void* object) {
  auto it = types_.find(fullName);
  if (it != types_.end() && it->second.first == assemblyName) {
    Reference(it->second.second);
    return;
  }
  if (it != types_.end()) {  // same name in another assembly: rare, keyed by both
    KeyedReference(std::string(fullName) + "\n" + std::string(assemblyName), fn, object, nullptr);
    return;
  }
  std::int32_t id = NewId();
  types_.emplace(fullName, std::pair{assemblyName, id});
  queue_.push_back(Pending{id, fn, object, nullptr});
  Reference(id);
}

void Writer::WriteGraph(const void* identity, const void* tag, ObjectFn fn, const void* object,
                        const void* extra) {
  U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  I32(1);   // root id
  I32(-1);  // header id
  I32(1);   // major version
  I32(0);   // minor version
  std::int32_t rootId = NewId();
  objects_.emplace(ShapeKey{identity, tag}, rootId);
  fn(*this, rootId, object, extra);
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Pending p = queue_[i];
    p.fn(*this, p.id, p.object, p.extra);
  }
  U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
}

void Writer::EnsureGameLibrary() {
  if (libraryId_ != 0) return;
  libraryId_ = NewId();
  U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
  I32(libraryId_);
  LengthPrefixed(AssemblyFullName(kGameAssembly));
}

void Writer::MemberTypeInfo(const MemberType& t, bool withInfo) {
  if (!withInfo) {
    U8(static_cast<std::uint8_t>(t.binaryType));
    return;
  }
  switch (t.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      U8(static_cast<std::uint8_t>(t.prim));
      break;
    case BinaryType::SystemClass:
      LengthPrefixed(t.className);
      break;
    case BinaryType::Class:
      LengthPrefixed(t.className);
      I32(libraryId_);
      break;
    default:
      break;
  }
}

void Writer::ClassRecordFor(std::int32_t id, ShapeEntry& entry) {
  if (entry.metadataId != 0) {
    U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
    I32(id);
    I32(entry.metadataId);
    return;
  }
  const ClassShape& s = entry.shape;
  bool needsLibrary = s.gameLibrary;
  for (const auto& t : s.types) needsLibrary = needsLibrary || t.binaryType == BinaryType::Class;
  if (needsLibrary) EnsureGameLibrary();
  bool system = !s.gameLibrary;
  U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes));
  I32(id);
  LengthPrefixed(s.name);
  I32(static_cast<std::int32_t>(s.names.size()));
  for (const auto& n : s.names) LengthPrefixed(n);
  for (const auto& t : s.types) MemberTypeInfo(t, false);
  for (const auto& t : s.types) MemberTypeInfo(t, true);
  if (!system) I32(libraryId_);
  entry.metadataId = id;
}

void Writer::BinaryArraySingle(std::int32_t id, std::int32_t length, const MemberType& element) {
  if (element.binaryType == BinaryType::Class) EnsureGameLibrary();
  U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
  I32(id);
  U8(0);  // Single
  I32(1);
  I32(length);
  MemberTypeInfo(element, false);
  MemberTypeInfo(element, true);
}

void Writer::ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType prim) {
  U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  I32(id);
  I32(length);
  U8(static_cast<std::uint8_t>(prim));
}

void Writer::ArraySingleString(std::int32_t id, std::int32_t length) {
  U8(static_cast<std::uint8_t>(RecordType::ArraySingleString));
  I32(id);
  I32(length);
}

}  // namespace eng::nrbf
