#pragma once
// Byte-level writer of one MS-NRBF stream. Objects are written once: the first
// reference gives them an id and queues them; they follow the record that
// referenced them first, in that order. Inline value records (enum boxes,
// dictionary pairs) take negative ids from the same counter. Class metadata is
// written in full once per shape and reused by ClassWithId afterwards.
//
// Objects, shapes and shared texts are found again by their address (open
// addressing tables); a text met at a new address is looked up by its content,
// so equal texts are one string record whatever holds them.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/AddressTable.h"
#include "engine/serial/NetString.h"
#include "engine/serial/nrbf/Graph.h"

namespace eng {
class TypeRef;
}

namespace eng::nrbf {

// Metadata of a class record the writer emits.
struct ClassShape {
  std::string name;
  bool system = false;
  bool gameLibrary = false;  // the class itself lives in the game's library
  std::vector<std::string> names;
  std::vector<MemberType> types;  // libraryId unused: Class types always name the game's library
};

// Open-addressing table from a text (a view that outlives the table) to an int.
// The probes read only a 4-byte check per slot (bits of the text's hash, 0 for
// an empty slot); the text and its value, kept apart, are read on a match.
class TextTable {
 public:
  explicit TextTable(std::size_t expected);
  std::pair<std::int32_t*, bool> Insert(std::string_view key);
  void Clear();

 private:
  struct Slot {
    std::string_view key;
    std::int32_t value = 0;
  };
  static std::uint32_t CheckOf(std::size_t hash) {
    const auto check = static_cast<std::uint32_t>(std::uint64_t{hash} >> 32);
    return check == 0 ? 1 : check;
  }
  void Grow();
  std::vector<std::uint32_t> checks_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

class Writer {
 public:
  using ObjectFn = void (*)(Writer& w, std::int32_t id, const void* object, const void* extra);

  Writer();

  // Writes the header, `root` as object 1, everything it reaches and the end record.
  void WriteGraph(const void* identity, const void* tag, ObjectFn fn, const void* object, const void* extra);
  // The bytes written; the writer keeps its buffer.
  std::vector<std::uint8_t> Take() const {
    return std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
  }
  // Forgets every stream written, keeping the room of the buffer and tables.
  void Reset();
  // One whole stream (WriteGraph, then Take) on this thread's writer, whose
  // buffer and tables are kept from stream to stream; a stream begun while
  // that writer is busy gets a writer of its own.
  static std::vector<std::uint8_t> WriteStream(const void* identity, const void* tag, ObjectFn fn,
                                               const void* object, const void* extra);

  // Raw values.
  void U8(std::uint8_t v) {
    Reserve(1);
    bytes_[size_++] = v;
  }
  void I32(std::int32_t v) { Raw(&v, 4); }
  void I64(std::int64_t v) { Raw(&v, 8); }
  void F32(float v) { Raw(&v, 4); }
  void F64(double v) { Raw(&v, 8); }
  void Raw(const void* p, std::size_t n) {
    if (n == 0) return;
    Reserve(n);
    std::memcpy(bytes_.data() + size_, p, n);
    size_ += n;
  }
  void LengthPrefixed(std::string_view s);

  // Member values and array slots that are records.
  void Null() { U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
  void Nulls(std::size_t count);
  void Reference(std::int32_t id) {
    Reserve(5);
    bytes_[size_] = static_cast<std::uint8_t>(RecordType::MemberReference);
    std::memcpy(bytes_.data() + size_ + 1, &id, 4);
    size_ += 5;
  }
  // A string value: inline at its first occurrence, a reference afterwards.
  // The text must stay alive while the graph is written (it is a member of it).
  void String(std::string_view s) { StringId(s); }
  // The same for a shared text (not null), found again by its identity.
  void SharedString(const NetString& s);
  // A System.Type value (not null): one holder record per distinct type.
  void TypeReference(const TypeRef& type, ObjectFn fn);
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
    auto [index, fresh] = shapeIndex_.Insert(key, key2);
    if (fresh) {
      *index = static_cast<std::int32_t>(shapes_.size());
      build(shapes_.emplace_back().shape);
    }
    ClassRecordFor(id, shapes_[static_cast<std::size_t>(*index)]);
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
  static constexpr std::size_t kFirstBuffer = std::size_t{1} << 18;
  // How many queued objects ahead of the one written are fetched into the cache.
  static constexpr std::size_t kFetchAhead = 4;
  // The bytes written, moving the buffer out (the next stream starts a new
  // one) unless it is far larger than they are.
  std::vector<std::uint8_t> HandOver();
  void Reserve(std::size_t n) {
    if (size_ + n > bytes_.size()) Grow(n);
  }
  void Grow(std::size_t n);
  // The id of the string record for `s`, writing the record the first time.
  std::int32_t StringId(std::string_view s);
  void ClassRecordFor(std::int32_t id, ShapeEntry& entry);
  void MemberTypeInfo(const MemberType& t, bool withInfo);

  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
  std::size_t lastSize_ = 0;  // of the last buffer handed over
  std::int32_t lastId_ = 0;
  std::int32_t libraryId_ = 0;
  std::vector<ShapeEntry> shapes_;
  AddressTable shapeIndex_;
  AddressTable objects_;
  TextTable strings_;
  AddressTable sharedStrings_;  // a shared text's identity -> its string record
  AddressTable typeIds_;        // the identities of a type's two texts -> its holder
  std::unordered_map<std::string_view, std::pair<std::string_view, std::int32_t>> types_;
  std::unordered_map<std::string, std::int32_t> keyed_;
  std::vector<Pending> queue_;
};

}  // namespace eng::nrbf
