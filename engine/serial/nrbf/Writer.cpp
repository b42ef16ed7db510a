/*
 * Turns an object graph into one MS-NRBF byte stream in a growing buffer. WriteStream picks a
 * writer, and WriteGraph emits the header, the root and then the queued objects before the end
 * record. Object callbacks call back into the writer: a reference to an object not met before
 * takes an id and joins the queue, so deep graphs cost queue entries instead of stack. Tables map
 * objects, strings and types already met to their ids. Tables and buffer outlive a stream, so
 * Reset must run before a kept writer starts another.
 */
#include "engine/serial/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/serial/ClassMap.h"

namespace eng::nrbf {

// Masking stands in for a modulus, so the capacity has to be a power of two; doubling in Grow
// keeps it one.
TextTable::TextTable(std::size_t expected)
    : checks_(OpenTableCapacityFor(expected), 0), slots_(checks_.size()), mask_(checks_.size() - 1) {}

// Linear probing at a load of at most one half: with 8 slots the fifth key grows the table first.
// The key is kept as a view, so its text must live until Clear. A fresh value is 0 for the caller
// to fill in, through a pointer that the next growth invalidates.
std::pair<std::int32_t*, bool> TextTable::Insert(std::string_view key) {
  if ((size_ + 1) * 2 > checks_.size()) Grow();
  const std::size_t hash = std::hash<std::string_view>()(key);
  const std::uint32_t check = CheckOf(hash);
  for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const std::uint32_t c = checks_[i];
    // Zero marks a free slot, so CheckOf must not yield it for any hash. Free slots are always
    // left, which ends the probe.
    if (c == 0) {
      checks_[i] = check;
      slots_[i] = Slot{key, 0};
      ++size_;
      return {&slots_[i].value, true};
    }
    if (c == check && slots_[i].key == key) return {&slots_[i].value, false};
  }
}

void TextTable::Clear() {
  if (size_ == 0) return;
  // Old slots may stay, since a slot is read only where its check is nonzero.
  std::fill(checks_.begin(), checks_.end(), 0);
  size_ = 0;
}

void TextTable::Grow() {
  std::vector<std::uint32_t> oldChecks(checks_.size() * 2, 0);
  std::vector<Slot> oldSlots(oldChecks.size());
  oldChecks.swap(checks_);
  oldSlots.swap(slots_);
  mask_ = checks_.size() - 1;
  for (std::size_t j = 0; j < oldChecks.size(); ++j) {
    if (oldChecks[j] == 0) continue;
    // The old keys are all distinct, so the first free slot will do without comparing texts.
    std::size_t i = std::hash<std::string_view>()(oldSlots[j].key) & mask_;
    while (checks_[i] != 0) i = (i + 1) & mask_;
    checks_[i] = oldChecks[j];
    slots_[i] = oldSlots[j];
  }
}

Writer::Writer()
    : bytes_(kFirstBuffer),
      shapeIndex_(64),
      objects_(4096),
      strings_(1024),
      sharedStrings_(1024),
      typeIds_(64) {
  shapes_.reserve(64);
  queue_.reserve(4096);
}

void Writer::Reset() {
  size_ = 0;
  // A buffer handed over: room for a stream like the last one, and some more.
  if (bytes_.empty()) bytes_.resize(std::max(kFirstBuffer, lastSize_ + lastSize_ / 8));
  lastId_ = 0;
  libraryId_ = 0;
  // The class shapes are kept from stream to stream (each is made from its
  // keys alone, which are the addresses of static type descriptions); only
  // the ids of their metadata records belong to a stream.
  for (ShapeEntry& entry : shapes_) entry.metadataId = 0;
  // Entries left from the last stream would turn a new object at a reused address into a reference
  // to an id this stream never defined.
  objects_.Clear();
  strings_.Clear();
  sharedStrings_.Clear();
  typeIds_.Clear();
  types_.clear();
  keyed_.clear();
  queue_.clear();
}

std::vector<std::uint8_t> Writer::WriteStream(const void* identity, const void* tag, ObjectFn fn,
                                              const void* object, const void* extra) {
  thread_local Writer kept;
  thread_local bool busy = false;
  // A callback that starts another stream on this thread gets its own writer, as the kept one is
  // in mid-stream.
  if (busy) {
    Writer own;
    own.WriteGraph(identity, tag, fn, object, extra);
    return own.Take();
  }
  // The destructor clears the flag even when a callback throws; the half-written state is then
  // dropped by the next Reset.
  struct Busy {
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    bool& flag_;
  } guard(busy);
  kept.Reset();
  kept.WriteGraph(identity, tag, fn, object, extra);
  return kept.HandOver();
}

std::vector<std::uint8_t> Writer::HandOver() {
  lastSize_ = size_;
  // A stream far smaller than the buffer (a small one after a large one) is
  // copied out, so that its bytes do not come with the large buffer's room.
  if (bytes_.size() > 2 * size_ + kFirstBuffer) return Take();
  // Cuts off the unused tail. The swap below leaves the buffer empty, which is how Reset knows to
  // allocate again.
  bytes_.resize(size_);
  std::vector<std::uint8_t> out;
  out.swap(bytes_);
  size_ = 0;
  return out;
}

void Writer::Grow(std::size_t n) {
  bytes_.resize(std::max(bytes_.size() * 2, size_ + n));
}

// Writes seven bits per byte, lowest first, with the high bit set on all but the last: 300 becomes
// 0xAC 0x02. Five bytes hold any 32-bit length, and they are reserved up front because the loop
// stores straight into the buffer.
void Writer::LengthPrefixed(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  Reserve(5 + s.size());
  while (n >= 0x80) {
    bytes_[size_++] = static_cast<std::uint8_t>(n | 0x80);
    n >>= 7;
  }
  bytes_[size_++] = static_cast<std::uint8_t>(n);
  Raw(s.data(), s.size());
}

// Packs nulls into runs of up to 255, the most one count byte holds: 600 gives 255, 255 and 90,
// while 256 gives a run and a single null.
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

// The first use writes the string in place and later ones a reference. The table keeps the view,
// so the text must outlive the stream.
std::int32_t Writer::StringId(std::string_view s) {
  auto [id, fresh] = strings_.Insert(s);
  if (!fresh) {
    Reference(*id);
    return *id;
  }
  *id = NewId();
  U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  I32(*id);
  LengthPrefixed(s);
  return *id;
}

// Looks up by identity first, which spares hashing the text. Separate holders of equal text still
// share one id through StringId.
void Writer::SharedString(const NetString& s) {
  auto [id, fresh] = sharedStrings_.Insert(s.Identity(), nullptr);
  if (!fresh) {
    Reference(*id);
    return;
  }
  *id = StringId(*s);
}

// The tag is part of the key because an object and its first member can have the same address. The
// id is recorded before the object is written, so cycles end. The queue holds bare pointers, which
// must stay valid until WriteGraph drains it.
void Writer::ObjectReference(const void* identity, const void* tag, ObjectFn fn, const void* object,
                             const void* extra) {
  auto [id, fresh] = objects_.Insert(identity, tag);
  if (fresh) {
    *id = NewId();
    queue_.push_back(Pending{*id, fn, object, extra});
  }
  Reference(*id);
}

void Writer::KeyedReference(const std::string& key, ObjectFn fn, const void* object, const void* extra) {
  auto [it, fresh] = keyed_.try_emplace(key, 0);
  if (fresh) {
    it->second = NewId();
    queue_.push_back(Pending{it->second, fn, object, extra});
  }
  Reference(it->second);
}

void Writer::TypeReference(const TypeRef& type, ObjectFn fn) {
  // A type seen before through the same two texts: its holder's id at once.
  if (const std::int32_t* known = typeIds_.Find(type.FullName().Identity(), type.AssemblyName().Identity())) {
    Reference(*known);
    return;
  }
  const std::string_view fullName = *type.FullName();
  const std::string_view assemblyName = type.AssemblyName() ? std::string_view(*type.AssemblyName()) : "";
  std::int32_t id = 0;
  auto it = types_.find(fullName);
  if (it != types_.end() && it->second.first == assemblyName) {
    id = it->second.second;
    Reference(id);
  } else if (it != types_.end()) {  // same name in another assembly: rare, keyed by both
    // The newline keeps the two parts apart; without it "ab" + "c" and "a" + "bc" would share a
    // key.
    const std::string key = std::string(fullName) + "\n" + std::string(assemblyName);
    KeyedReference(key, fn, &type, nullptr);
    id = keyed_.at(key);
  } else {
    id = NewId();
    types_.emplace(fullName, std::pair{assemblyName, id});
    queue_.push_back(Pending{id, fn, &type, nullptr});
    Reference(id);
  }
  *typeIds_.Insert(type.FullName().Identity(), type.AssemblyName().Identity()).first = id;
}

void Writer::WriteGraph(const void* identity, const void* tag, ObjectFn fn, const void* object,
                        const void* extra) {
  U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  I32(1);   // root id
  I32(-1);  // header id
  I32(1);   // major version
  I32(0);   // minor version
  // The root must take the first id, as the header has already named 1. It is registered before
  // its callback runs, so references back to it resolve.
  std::int32_t rootId = NewId();
  *objects_.Insert(identity, tag).first = rootId;
  fn(*this, rootId, object, extra);
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // The objects queued a few places further on are fetched into the cache
    // while this one is written: in a large save they are seldom there yet.
    if (i + kFetchAhead < queue_.size()) __builtin_prefetch(queue_[i + kFetchAhead].object);
    // Copied, since the callback may push to the queue and move its storage.
    Pending p = queue_[i];
    p.fn(*this, p.id, p.object, p.extra);
  }
  U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
}

// Must run before the first byte of a record that names the library, or the library record would
// land inside it.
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

// The first object of a shape carries the full metadata; later ones take 9 bytes, a type byte,
// their own id and the id of that first object.
void Writer::ClassRecordFor(std::int32_t id, ShapeEntry& entry) {
  if (entry.metadataId != 0) {
    Reserve(9);
    bytes_[size_] = static_cast<std::uint8_t>(RecordType::ClassWithId);
    std::memcpy(bytes_.data() + size_ + 1, &id, 4);
    std::memcpy(bytes_.data() + size_ + 5, &entry.metadataId, 4);
    size_ += 9;
    return;
  }
  const ClassShape& s = entry.shape;
  bool needsLibrary = s.gameLibrary;
  // A system class can still have a member of a library class, whose type info names the library
  // id.
  for (const auto& t : s.types) needsLibrary = needsLibrary || t.binaryType == BinaryType::Class;
  if (needsLibrary) EnsureGameLibrary();
  bool system = !s.gameLibrary;
  U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes));
  I32(id);
  LengthPrefixed(s.name);
  I32(static_cast<std::int32_t>(s.names.size()));
  for (const auto& n : s.names) LengthPrefixed(n);
  // The format wants the type bytes of all members first, then the extra info of those that have
  // any.
  for (const auto& t : s.types) MemberTypeInfo(t, false);
  for (const auto& t : s.types) MemberTypeInfo(t, true);
  if (!system) I32(libraryId_);
  entry.metadataId = id;
}

// Writes only the array's header; the caller must follow it with elements that fill the length, a
// run of nulls counting as many.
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
