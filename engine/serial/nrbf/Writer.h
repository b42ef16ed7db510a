#pragma once
// Byte-level writer of one MS-NRBF stream. Objects are written once: the first
// reference gives them an id and queues them; they follow the record that
// referenced them first, in that order. Inline value records (enum boxes,
// dictionary pairs) take negative ids from the same counter. Class metadata is
// written in full once per shape and reused by ClassWithId afterwards.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/Graph.h"

namespace eng::nrbf {

// Metadata of a class record the writer emits.
struct ClassShape {
  std::string name;
  bool system = false;
  bool gameLibrary = false;  // the class itself lives in the game's library
  std::vector<std::string> names;
  std::vector<MemberType> types;  // libraryId unused: Class types always name the game's library
};

class Writer {
 public:
  using ObjectFn = void (*)(Writer& w, std::int32_t id, const void* object, const void* extra);

  Writer();

  // Writes the header, `root` as object 1, everything it reaches and the end record.
  void WriteGraph(const void* identity, const void* tag, ObjectFn fn, const void* object, const void* extra);
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  // Raw values.
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void I32(std::int32_t v) { Raw(&v, 4); }
  void I64(std::int64_t v) { Raw(&v, 8); }
  void F32(float v) { Raw(&v, 4); }
  void F64(double v) { Raw(&v, 8); }
  void Raw(const void* p, std::size_t n) {
    if (n == 0) return;
    std::size_t at = bytes_.size();
    bytes_.resize(at + n);
    std::memcpy(bytes_.data() + at, p, n);
  }
  void LengthPrefixed(std::string_view s);

  // Member values and array slots that are records.
  void Null() { U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
  void Nulls(std::size_t count);
  void Reference(std::int32_t id);
  // A string value: inline at its first occurrence, a reference afterwards.
  // The text must stay alive while the graph is written (it is a member of it).
  void String(std::string_view s);
  // A System.Type value: one holder record per distinct type.
  void TypeReference(std::string_view fullName, std::string_view assemblyName, ObjectFn fn,
                     const void* object);
  // A reference to an object; the object is queued the first time.
  // `identity` + `tag` identify it (the same address may hold several kinds).
  void ObjectReference(const void* identity, const void* tag, ObjectFn fn, const void* object,
                       const void* extra);

  // A reference to an object identified by a text key (values such as
  // System.Type that are one object per distinct value).
  void KeyedReference(const std::string& key, ObjectFn fn, const void* object, const void* extra);

  // Class records. `key` identifies the shape for metadata reuse; `build`
  // fills the shape the first time it is seen.
  template <class Build>
  void ClassRecord(std::int32_t id, const void* key, const void* key2, Build&& build) {
    auto [it, fresh] = shapes_.try_emplace(ShapeKey{key, key2});
    if (fresh) build(it->second.shape);
    ClassRecordFor(id, it->second);
  }
  // Array records.
  void BinaryArraySingle(std::int32_t id, std::int32_t length, const MemberType& element);
  void ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType prim);
  void ArraySingleString(std::int32_t id, std::int32_t length);

  std::int32_t NewId() { return ++lastId_; }
  std::int32_t NewValueId() { return -(++lastId_); }
  void EnsureGameLibrary();
  std::int32_t GameLibraryId() const { return libraryId_; }

 private:
  struct ShapeKey {
    const void* a;
    const void* b;
    bool operator==(const ShapeKey&) const = default;
  };
  struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& k) const {
      return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
    }
  };
  struct ShapeEntry {
    ClassShape shape;
    std::int32_t metadataId = 0;
  };
  struct Pending {
    std::int32_t id;
    ObjectFn fn;
    const void* object;
    const void* extra;
  };
  void ClassRecordFor(std::int32_t id, ShapeEntry& entry);
  void MemberTypeInfo(const MemberType& t, bool withInfo);

  std::vector<std::uint8_t> bytes_;
  std::int32_t lastId_ = 0;
  std::int32_t libraryId_ = 0;
  std::unordered_map<ShapeKey, ShapeEntry, ShapeKeyHash> shapes_;
  std::unordered_map<ShapeKey, std::int32_t, ShapeKeyHash> objects_;
  std::unordered_map<std::string_view, std::int32_t> strings_;
  std::unordered_map<std::string_view, std::pair<std::string_view, std::int32_t>> types_;
  std::unordered_map<std::string, std::int32_t> keyed_;
  std::vector<Pending> queue_;
};

}  // namespace eng::nrbf
