#include "engine/serial/nrbf/Reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace eng::nrbf {

namespace {

constexpr int kMaxDepth = 64;
constexpr const char* kTruncated = "End of Stream encountered before parsing was completed.";

// How a primitive of each type code is read: the bytes of the fixed-width
// ones and the mask that zero-extends them from a wider load (0 for the
// texts and the codes that are no primitive).
struct PrimitiveWidth {
  std::uint8_t bytes = 0;
  std::uint64_t mask = 0;
};
constexpr std::array<PrimitiveWidth, 256> kWidths = [] {
  std::array<PrimitiveWidth, 256> w{};
  auto set = [&w](PrimitiveType p, std::uint8_t bytes) {
    w[static_cast<std::uint8_t>(p)] = {bytes, bytes == 8 ? ~0ull : (1ull << (8 * bytes)) - 1};
  };
  for (PrimitiveType p : {PrimitiveType::Boolean, PrimitiveType::Byte, PrimitiveType::SByte}) set(p, 1);
  for (PrimitiveType p : {PrimitiveType::Int16, PrimitiveType::UInt16}) set(p, 2);
  for (PrimitiveType p : {PrimitiveType::Int32, PrimitiveType::UInt32, PrimitiveType::Single}) set(p, 4);
  for (PrimitiveType p : {PrimitiveType::Int64, PrimitiveType::UInt64, PrimitiveType::Double,
                          PrimitiveType::TimeSpan, PrimitiveType::DateTime})
    set(p, 8);
  return w;
}();

std::uint64_t Load64(const unsigned char* p) {
  std::uint64_t x = 0;
  std::memcpy(&x, p, 8);
  return x;
}
std::uint32_t Load32(const unsigned char* p) {
  std::uint32_t x = 0;
  std::memcpy(&x, p, 4);
  return x;
}
// True when no byte of the text has its high bit set.
bool IsAscii(const unsigned char* p, std::size_t n) {
  std::uint64_t bits = 0;
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) bits |= Load64(p + i) | Load64(p + i + 8);
    if (i + 8 <= n) bits |= Load64(p + i);
    bits |= Load64(p + n - 8);  // the tail, overlapping what was read
  } else if (n >= 4) {
    bits = Load32(p) | Load32(p + n - 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) bits |= p[i];
  }
  return (bits & 0x8080808080808080ull) == 0;
}

class Parser {
 public:
  Parser(std::span<const std::uint8_t> data, Graph& g)
      : cur_(data.data()), end_(data.data() + data.size()), g_(g) {
    slotBudget_ = data.size() * 16 + 4096;  // null runs may fill many slots with few bytes
    g.SetDenseIdLimit(data.size() + 1024);
    g.nodes.reserve(data.size() / 24 + 16);
    g.pool.reserve(data.size() / 4 + 16);
    g.memberNamePool.reserve(data.size() / 128 + 256);
    g.memberTypePool.reserve(data.size() / 128 + 256);
    // A saved game takes some 35 bytes per object id, so its ids stay below
    // this; a stream with ids beyond it has its references looked up at the end.
    idLimit_ = static_cast<std::uint32_t>(std::min<std::size_t>(data.size() / 16 + 256, 0x7FFFFFFF));
    idMarks_.assign(idLimit_ + 8, 0);  // whole words for the check
    marks_ = idMarks_.data();
    poolCapacity_ = g.pool.capacity();
    namesCapacity_ = g.memberNamePool.capacity();
    typesCapacity_ = g.memberTypePool.capacity();
  }

  bool Run() {
    if (cur_ == end_) return Fail("Attempting to deserialize an empty stream.");
    std::uint8_t type = 0;
    if (!U8(type)) return false;
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      return FailWith("The input stream is not a valid binary format (record ", type,
                      " where the header was expected).");
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!I32(g_.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0)
      return Fail("The input stream is not a valid binary format (version " + std::to_string(major) + "." +
                  std::to_string(minor) + ").");
    for (;;) {
      if (!U8(type)) return false;
      if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      Value v;
      std::int64_t nulls = 0;
      if (!Record(type, v, nulls, 0)) return false;
      if (v.kind != Value::Kind::Reference || nulls != 0 || !topLevelObject_)
        return FailWith("record ", type, " is not an object record at the top level");
    }
    return Resolve();
  }

  std::string error;

 private:
  // The failures are kept out of line, away from the reads they end.
  [[gnu::cold, gnu::noinline]] bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
  [[gnu::cold, gnu::noinline]] bool Fail(const char* message) { return Fail(std::string(message)); }
  [[gnu::cold, gnu::noinline]] bool FailWith(const char* before, std::int64_t number, const char* after) {
    return Fail(before + std::to_string(number) + after);
  }
  std::size_t Left() const { return static_cast<std::size_t>(end_ - cur_); }
  // Kept out of line, so that the checks of every read stay small enough to inline.
  [[gnu::noinline]] bool Truncated() { return Fail(kTruncated); }
  bool Need(std::size_t n) { return n <= Left() ? true : Truncated(); }
  bool U8(std::uint8_t& out) {
    if (cur_ == end_) return Truncated();
    out = *cur_++;
    return true;
  }
  template <class T>
  bool Fixed(T& out) {
    if (sizeof(T) > Left()) return Truncated();
    std::memcpy(&out, cur_, sizeof(T));
    cur_ += sizeof(T);
    return true;
  }
  bool I32(std::int32_t& out) { return Fixed(out); }
  bool Count(std::int32_t& out, std::size_t minBytesEach, const char* what) {
    if (!I32(out)) return false;
    if (out < 0 || static_cast<std::uint64_t>(out) * minBytesEach > Left()) return BadCount(out, what);
    return true;
  }
  [[gnu::cold, gnu::noinline]] bool BadCount(std::int32_t count, const char* what) {
    if (count < 0) return Fail(std::string("negative ") + what + " " + std::to_string(count));
    return Fail(std::string(what) + " " + std::to_string(count) + " is larger than the bytes left");
  }
  // A length-prefixed UTF-8 text, as a view into the stream.
  bool Text(std::string_view& out) {
    std::uint32_t length = 0;
    if (cur_ != end_ && *cur_ < 0x80) {  // a length under 128 takes one byte
      length = *cur_++;
    } else {
      for (int i = 0;; ++i) {
        std::uint8_t b = 0;
        if (!U8(b)) return false;
        if (i == 4 && (b & 0xF8) != 0) return Fail("bad 7-bit encoded string length");
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
      }
    }
    if (length > Left()) return FailWith("string length ", length, " is beyond the end of the stream");
    out = std::string_view(reinterpret_cast<const char*>(cur_), length);
    cur_ += length;
    if (!IsValidUtf8(out)) return Fail("string is not valid UTF-8");
    return true;
  }
  bool Text(std::string& out) {
    std::string_view view;
    if (!Text(view)) return false;
    out.assign(view);
    return true;
  }

  // Registers a new node; nullptr on a duplicate id. The node stays in place
  // until the next one is registered.
  Node* NewNode(std::int32_t id, Node::Kind kind) {
    if (!g_.AddId(id, static_cast<std::uint32_t>(g_.nodes.size()))) {
      FailWith("duplicate object id ", id, "");
      return nullptr;
    }
    if (const auto mark = static_cast<std::uint32_t>(id); mark < idLimit_) marks_[mark] |= kDefined;
    Node& n = g_.nodes.emplace_back();
    n.id = id;
    n.kind = kind;
    return &n;
  }

  bool Primitive(PrimitiveType p, Value& v) {
    v.kind = Value::Kind::Primitive;
    v.prim = p;
    v.SetBits(0);
    const PrimitiveWidth width = kWidths[static_cast<std::uint8_t>(p)];
    if (width.bytes != 0) {
      if (width.bytes > Left()) return Truncated();
      std::uint64_t bits = 0;
      std::memcpy(&bits, cur_, width.bytes);  // little-endian: the low bytes, zero-extended
      v.SetBits(bits);
      cur_ += width.bytes;
      return true;
    }
    switch (p) {
      case PrimitiveType::Decimal: {
        std::string_view text;
        if (!Text(text)) return false;
        v.SetBits(g_.texts.size());
        g_.texts.push_back(text);
        return true;
      }
      case PrimitiveType::Char: {
        std::uint8_t lead = 0;
        if (!Need(1)) return false;
        lead = *cur_;
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (!Need(n)) return false;
        std::string_view text(reinterpret_cast<const char*>(cur_), n);
        cur_ += n;
        if (!IsValidUtf8(text)) return Fail("char is not valid UTF-8");
        v.SetBits(g_.texts.size());
        g_.texts.push_back(text);
        return true;
      }
      default:
        return FailWith("invalid primitive type ", static_cast<int>(p), "");
    }
  }

  bool PrimitiveCode(PrimitiveType& p) {
    std::uint8_t b = 0;
    if (!U8(b)) return false;
    p = static_cast<PrimitiveType>(b);
    switch (p) {
      case PrimitiveType::None:
      case PrimitiveType::Null:
      case PrimitiveType::String:
        return FailWith("invalid primitive type ", b, "");
      default:
        return b <= 18 && b != 4 ? true : FailWith("invalid primitive type ", b, "");
    }
  }

  bool LibraryKnown(std::int32_t id) {
    return g_.libraries.count(id) ? true : FailWith("undeclared library id ", id, "");
  }

  // The extra type info of a member or element; class names are checked, not kept.
  bool TypeInfo(SlotType& t) {
    std::string_view className;
    std::int32_t libraryId = 0;
    switch (t.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return PrimitiveCode(t.prim);
      case BinaryType::SystemClass:
        return Text(className);
      case BinaryType::Class:
        return Text(className) && I32(libraryId) && LibraryKnown(libraryId);
      default:
        return true;
    }
  }
  bool BinaryTypeCode(SlotType& t) {
    std::uint8_t b = 0;
    if (!U8(b)) return false;
    if (b > 7) return FailWith("invalid binary type ", b, "");
    t.binaryType = static_cast<BinaryType>(b);
    return true;
  }

  // Marks the id a reference names, for the check of dangling references.
  static void NoteReference(std::int32_t id, std::uint8_t* marks, std::uint32_t limit, bool& unmarked) {
    if (const auto mark = static_cast<std::uint32_t>(id); mark < limit)
      marks[mark] |= kReferenced;
    else
      unmarked = true;
  }

  // The two most common records in a slot, read in place without Record's
  // set-up (the same reads and checks): a reference to an object written
  // elsewhere, and a null. False, reading nothing, for any other record or
  // too few bytes; the caller then takes the general path.
  static bool QuickSlot(const std::uint8_t*& p, const std::uint8_t* end, Value& v, std::uint8_t* marks,
                        std::uint32_t limit, bool& unmarked) {
    if (end - p >= 5 && *p == static_cast<std::uint8_t>(RecordType::MemberReference)) {
      std::int32_t id = 0;
      std::memcpy(&id, p + 1, 4);
      p += 5;
      v.kind = Value::Kind::Reference;
      v.ref = id;
      NoteReference(id, marks, limit, unmarked);
      return true;
    }
    if (p != end && *p == static_cast<std::uint8_t>(RecordType::ObjectNull)) {
      ++p;
      return true;
    }
    return false;
  }

  // Reads one record of a member or array slot into pool position `at`,
  // which is null. Nested records may grow the pools.
  bool SlotRecord(std::size_t at, std::int64_t& nulls, int depth) {
    nulls = 0;
    std::uint8_t type = 0;
    if (!U8(type)) return false;
    // The objects most often written in place, without Record's set-up.
    std::int32_t id = 0;
    if (depth + 1 <= kMaxDepth && type == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
      if (!ClassWithIdRecord(id, depth + 1)) return false;
      g_.pool[at] = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
      return true;
    }
    if (depth + 1 <= kMaxDepth && type == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
      if (!StringRecord(id)) return false;
      g_.pool[at] = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
      return true;
    }
    Value v;
    if (!Record(type, v, nulls, depth + 1)) return false;
    if (nulls == 0) g_.pool[at] = v;
    return true;
  }

  // The members of a class node, in the order of its metadata. The cursor is
  // kept in a local between the records that need the general path.
  bool Members(Node& node, std::uint32_t meta, int depth) {
    const std::size_t count = g_.metas[meta].memberCount;
    const std::size_t typesAt = g_.metas[meta].firstMember;
    const std::size_t first = Reserve(node, count);
    // At the deepest level every record in a slot is refused, by the general path.
    return depth + 1 <= kMaxDepth ? MemberValues<true>(first, count, typesAt, depth)
                                  : MemberValues<false>(first, count, typesAt, depth);
  }
  // Reads the member slots from `i` on that need no record set-up (fixed-width
  // primitives; with kQuick also references and nulls, see QuickSlot), up to
  // the first that does; returns its index, `count` when there is none. All
  // its state is in its arguments, so that it stays in registers.
  template <bool kQuick>
  static std::size_t QuickMembers(const SlotType* types, Value* values, std::size_t i, std::size_t count,
                                  const std::uint8_t*& cursor, const std::uint8_t* end, std::uint8_t* marks,
                                  std::uint32_t limit, bool& unmarked) {
    const std::uint8_t* p = cursor;
    for (; i < count; ++i) {
      const SlotType t = types[i];
      Value& v = values[i];
      if (t.binaryType == BinaryType::Primitive) {
        const PrimitiveWidth width = kWidths[static_cast<std::uint8_t>(t.prim)];
        if (width.bytes == 0 || end - p < 8) break;
        std::uint64_t bits = 0;
        std::memcpy(&bits, p, 8);  // little-endian: masked to the value's own bytes
        p += width.bytes;
        v.kind = Value::Kind::Primitive;
        v.prim = t.prim;
        v.SetBits(bits & width.mask);
        continue;
      }
      if (!kQuick || !QuickSlot(p, end, v, marks, limit, unmarked)) break;
    }
    cursor = p;
    return i;
  }

  template <bool kQuick>
  bool MemberValues(std::size_t first, std::size_t count, std::size_t typesAt, int depth) {
    for (std::size_t i = 0;; ++i) {
      Value* values = g_.pool.data() + first;
      i = QuickMembers<kQuick>(g_.memberTypePool.data() + typesAt, values, i, count, cur_, end_, marks_,
                               idLimit_, unmarked_);
      if (i == count) return true;
      // The slot that needs the general path.
      const SlotType t = g_.memberTypePool[typesAt + i];
      if (t.binaryType == BinaryType::Primitive) {
        if (!Primitive(t.prim, values[i])) return false;  // grows no pool
        continue;
      }
      std::int64_t nulls = 0;
      if (!SlotRecord(first + i, nulls, depth)) return false;
      if (nulls != 0) return Fail("null run in a class member");
    }
  }

  // Takes `count` null slots in the pool for a node's values.
  std::size_t Reserve(Node& n, std::size_t count) {
    const std::size_t first = poolUsed_;
    poolUsed_ += count;
    if (poolUsed_ > g_.pool.size()) GrowPool();
    n.first = static_cast<std::uint32_t>(first);
    // Valid while the pool keeps its room; Resolve seals the graph again when it moved.
    n.values = std::span<const Value>(g_.pool.data() + first, count);
    return first;
  }

  // The pool grows by whole chunks of null values, in its room where it has
  // some, and is cut to the values taken once the stream is read.
  [[gnu::noinline]] void GrowPool() {
    g_.pool.resize(std::max(poolUsed_, std::min(g_.pool.capacity(), g_.pool.size() + 1024)));
  }

  bool ClassRecord(RecordType type, Value& v, int depth) {
    std::int32_t id = 0;
    if (!I32(id)) return false;
    ClassMeta meta;
    meta.system = type == RecordType::SystemClassWithMembersAndTypes;
    std::int32_t count = 0;
    if (!Text(meta.name) || !Count(count, 2, "member count")) return false;
    meta.firstMember = static_cast<std::uint32_t>(g_.memberNamePool.size());
    meta.memberCount = static_cast<std::uint32_t>(count);
    const std::size_t first = meta.firstMember;
    g_.memberNamePool.resize(first + meta.memberCount);
    g_.memberTypePool.resize(first + meta.memberCount);
    for (std::size_t i = 0; i < meta.memberCount; ++i)
      if (!Text(g_.memberNamePool[first + i])) return false;
    for (std::size_t i = 0; i < meta.memberCount; ++i)
      if (!BinaryTypeCode(g_.memberTypePool[first + i])) return false;
    for (std::size_t i = 0; i < meta.memberCount; ++i)
      if (!TypeInfo(g_.memberTypePool[first + i])) return false;
    if (!meta.system && (!I32(meta.libraryId) || !LibraryKnown(meta.libraryId))) return false;
    // Valid while the pools keep their room; Resolve seals the graph again when they moved.
    meta.memberNames = std::span<const std::string_view>(g_.memberNamePool.data() + first, meta.memberCount);
    meta.memberTypes = std::span<const SlotType>(g_.memberTypePool.data() + first, meta.memberCount);
    auto metaIndex = static_cast<std::uint32_t>(g_.metas.size());
    g_.metas.push_back(std::move(meta));
    Node* node = NewNode(id, Node::Kind::Class);
    if (!node) return false;
    node->meta = metaIndex;
    node->definesMeta = true;
    v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
    return Members(*node, metaIndex, depth);
  }

  // The slots of an array of fixed-width primitives, whose bytes were checked.
  template <class T>
  static void FixedElements(const std::uint8_t* p, Value* values, std::size_t count, PrimitiveType prim) {
    for (std::size_t i = 0; i < count; ++i, p += sizeof(T)) {
      T x = 0;
      std::memcpy(&x, p, sizeof(T));
      values[i].kind = Value::Kind::Primitive;
      values[i].prim = prim;
      values[i].SetBits(x);
    }
  }

  bool PrimitiveElements(std::size_t first, std::size_t count, PrimitiveType prim) {
    const std::size_t width = kWidths[static_cast<std::uint8_t>(prim)].bytes;
    if (width == 0) {  // texts: one at a time
      for (std::size_t i = 0; i < count; ++i)
        if (!Primitive(prim, g_.pool[first + i])) return false;  // grows no pool
      return true;
    }
    // Read one by one, the first slot beyond the end would fail the same way.
    if (count * width > Left()) return Truncated();
    Value* values = g_.pool.data() + first;
    switch (width) {
      case 1:
        FixedElements<std::uint8_t>(cur_, values, count, prim);
        break;
      case 2:
        FixedElements<std::uint16_t>(cur_, values, count, prim);
        break;
      case 4:
        FixedElements<std::uint32_t>(cur_, values, count, prim);
        break;
      default:
        FixedElements<std::uint64_t>(cur_, values, count, prim);
        break;
    }
    cur_ += count * width;
    return true;
  }

  bool ArrayElements(Node& node, SlotType element, std::int32_t length, int depth) {
    if (static_cast<std::uint64_t>(length) > slotBudget_)
      return FailWith("array length ", length, " is too large for the stream");
    slotBudget_ -= static_cast<std::size_t>(length);
    if (element.binaryType == BinaryType::Primitive &&
        static_cast<std::uint64_t>(length) > Left())  // every primitive takes at least one byte
      return FailWith("array length ", length, " is beyond the end of the stream");
    auto count = static_cast<std::size_t>(length);
    const std::size_t first = Reserve(node, count);
    if (element.binaryType == BinaryType::Primitive) return PrimitiveElements(first, count, element.prim);
    return depth + 1 <= kMaxDepth ? RecordElements<true>(first, count, depth)
                                  : RecordElements<false>(first, count, depth);
  }
  // The array slots from `i` on that QuickSlot reads, up to the first it
  // does not; returns its index, `count` when there is none.
  static std::size_t QuickElements(Value* values, std::size_t i, std::size_t count,
                                   const std::uint8_t*& cursor, const std::uint8_t* end, std::uint8_t* marks,
                                   std::uint32_t limit, bool& unmarked) {
    const std::uint8_t* p = cursor;
    while (i < count && QuickSlot(p, end, values[i], marks, limit, unmarked)) ++i;
    cursor = p;
    return i;
  }

  template <bool kQuick>
  bool RecordElements(std::size_t first, std::size_t count, int depth) {
    for (std::size_t i = 0;;) {
      if (kQuick)
        i = QuickElements(g_.pool.data() + first, i, count, cur_, end_, marks_, idLimit_, unmarked_);
      if (i == count) return true;
      std::int64_t nulls = 0;
      if (!SlotRecord(first + i, nulls, depth)) return false;
      if (nulls == 0) {
        ++i;
        continue;
      }
      if (nulls < 0 || static_cast<std::uint64_t>(nulls) > count - i)
        return FailWith("null run of ", nulls, " goes beyond the array's end");
      i += static_cast<std::size_t>(nulls);  // slots are already null
    }
  }

  // An object of a class whose metadata an earlier record declared.
  bool ClassWithIdRecord(std::int32_t& id, int depth) {
    std::int32_t metaId = 0;
    if (!I32(id) || !I32(metaId)) return false;
    // Only a record that declared its members (and types) lends its metadata.
    const Node* declaring = g_.Find(metaId);
    if (!declaring || !declaring->definesMeta) return UnknownMetadata(id, metaId);
    const std::uint32_t meta = declaring->meta;
    Node* node = NewNode(id, Node::Kind::Class);
    if (!node) return false;
    node->meta = meta;
    return Members(*node, meta, depth);
  }

  bool StringRecord(std::int32_t& id) {
    std::string_view text;
    if (!I32(id) || !Text(text)) return false;
    Node* node = NewNode(id, Node::Kind::String);
    if (!node) return false;
    node->SetText(text);
    ++g_.strings;
    return true;
  }

  bool Record(std::uint8_t typeByte, Value& v, std::int64_t& nulls, int depth) {
    if (depth > kMaxDepth) return Fail("records are nested too deeply");
    topLevelObject_ = false;
    v = Value{};
    nulls = 0;
    switch (static_cast<RecordType>(typeByte)) {
      case RecordType::BinaryLibrary: {
        std::int32_t id = 0;
        std::string_view name;
        if (!I32(id) || !Text(name)) return false;
        if (!g_.libraries.emplace(id, name).second) return FailWith("duplicate library id ", id, "");
        std::uint8_t next = 0;
        if (!U8(next)) return false;
        return Record(next, v, nulls, depth);
      }
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        if (!ClassRecord(static_cast<RecordType>(typeByte), v, depth)) return false;
        topLevelObject_ = true;
        return true;
      case RecordType::ClassWithId: {
        std::int32_t id = 0;
        if (!ClassWithIdRecord(id, depth)) return false;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        topLevelObject_ = true;
        return true;
      }
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers:
        return Fail("class records without member types are not supported");
      case RecordType::BinaryObjectString: {
        std::int32_t id = 0;
        if (!StringRecord(id)) return false;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        topLevelObject_ = true;
        return true;
      }
      case RecordType::BinaryArray: {
        std::int32_t id = 0, rank = 0, length = 0;
        std::uint8_t arrayType = 0;
        if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
        if ((arrayType != 0 && arrayType != 1) || rank != 1) return BadArrayShape(arrayType, rank);
        if (!Count(length, 0, "array length")) return false;
        SlotType element;
        if (!BinaryTypeCode(element) || !TypeInfo(element)) return false;
        Node* node = NewNode(id, Node::Kind::Array);
        if (!node) return false;
        node->element = element;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        if (!ArrayElements(*node, element, length, depth)) return false;
        topLevelObject_ = true;
        return true;
      }
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        std::int32_t id = 0, length = 0;
        if (!I32(id) || !Count(length, 0, "array length")) return false;
        SlotType element;
        if (typeByte == static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive)) {
          element.binaryType = BinaryType::Primitive;
          if (!PrimitiveCode(element.prim)) return false;
        } else {
          element.binaryType = typeByte == static_cast<std::uint8_t>(RecordType::ArraySingleString)
                                   ? BinaryType::String
                                   : BinaryType::Object;
        }
        Node* node = NewNode(id, Node::Kind::Array);
        if (!node) return false;
        node->element = element;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        if (!ArrayElements(*node, element, length, depth)) return false;
        topLevelObject_ = true;
        return true;
      }
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType p = PrimitiveType::None;
        return PrimitiveCode(p) && Primitive(p, v);
      }
      case RecordType::MemberReference: {
        std::int32_t id = 0;
        if (!I32(id)) return false;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        NoteReference(id, marks_, idLimit_, unmarked_);
        return true;
      }
      case RecordType::ObjectNull:
        return true;
      case RecordType::ObjectNullMultiple256: {
        std::uint8_t n = 0;
        if (!U8(n)) return false;
        nulls = n;
        return n > 0 ? true : Fail("empty null run");
      }
      case RecordType::ObjectNullMultiple: {
        std::int32_t n = 0;
        if (!I32(n)) return false;
        nulls = n;
        return n > 0 ? true : FailWith("null run of ", n, "");
      }
      case RecordType::MessageEnd:
        return Fail("end record where a value was expected");
      default:
        return FailWith("Binary stream '", typeByte, "' does not contain a valid record type");
    }
  }

  [[gnu::cold, gnu::noinline]] bool UnknownMetadata(std::int32_t id, std::int32_t metaId) {
    return Fail("class record " + std::to_string(id) + " reuses unknown metadata id " +
                std::to_string(metaId));
  }
  [[gnu::cold, gnu::noinline]] bool BadArrayShape(std::uint8_t arrayType, std::int32_t rank) {
    return Fail("unsupported array shape (type " + std::to_string(arrayType) + ", rank " +
                std::to_string(rank) + ")");
  }

  bool Resolve() {
    g_.pool.resize(poolUsed_);
    // Every reference resolves when each id it names is one of an object read;
    // otherwise (or for ids beyond the bits) the pool is searched for the first
    // that does not, in pool order.
    bool everyReferenceResolves = !unmarked_;
    std::uint64_t dangling = 0;  // a word's marks that were referenced but not defined
    for (std::size_t i = 0; i < idLimit_; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, marks_ + i, 8);
      dangling |= word & ~(word >> 1);
    }
    if ((dangling & 0x0101010101010101ull) != 0) everyReferenceResolves = false;
    if (!everyReferenceResolves) {
      for (const Value& v : g_.pool) {
        if (v.kind == Value::Kind::Reference && !g_.Find(v.ref))
          return FailWith("dangling reference to object id ", v.ref, "");
      }
    }
    // The spans set while reading point into the pools unless these moved.
    if (g_.pool.capacity() != poolCapacity_ || g_.memberNamePool.capacity() != namesCapacity_ ||
        g_.memberTypePool.capacity() != typesCapacity_)
      g_.Seal();
    if (!g_.Find(g_.rootId)) return FailWith("the root object ", g_.rootId, " is missing");
    g_.LinkReferences();
    return true;
  }

  const std::uint8_t* cur_;
  const std::uint8_t* end_;
  Graph& g_;
  std::size_t slotBudget_ = 0;
  std::size_t poolUsed_ = 0;  // values taken from the pool; those after them are null
  std::size_t poolCapacity_ = 0;
  std::size_t namesCapacity_ = 0;
  std::size_t typesCapacity_ = 0;
  // One byte per id below idLimit_: whether a reference named it, whether an object has it.
  static constexpr std::uint8_t kReferenced = 1;
  static constexpr std::uint8_t kDefined = 2;
  std::vector<std::uint8_t> idMarks_;
  std::uint8_t* marks_ = nullptr;
  std::uint32_t idLimit_ = 0;
  bool unmarked_ = false;  // a reference named an id beyond the bits
  bool topLevelObject_ = false;
};

}  // namespace

bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t n = s.size();
  if (IsAscii(p, n)) return true;  // the common case, a word at a time
  for (std::size_t i = 0; i < n;) {
    // Eight ASCII bytes at a time.
    if (i + 8 <= n) {
      std::uint64_t word = 0;
      std::memcpy(&word, p + i, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

namespace {
struct KeptGraph {
  Graph graph;
  bool lent = false;
};
KeptGraph& ThreadGraph() {
  thread_local KeptGraph kept;
  return kept;
}
}  // namespace

GraphLease::GraphLease() {
  KeptGraph& kept = ThreadGraph();
  if (kept.lent) {
    own_ = std::make_unique<Graph>();
    graph_ = own_.get();
    return;
  }
  kept.lent = true;
  lent_ = true;
  graph_ = &kept.graph;
}

GraphLease::~GraphLease() {
  if (!lent_) return;
  // The texts it holds point into the bytes just read.
  graph_->Clear();
  ThreadGraph().lent = false;
}

bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& out, std::string& error) {
  out.Clear();
  Parser parser(bytes, out);
  if (parser.Run()) return true;
  error = parser.error;
  out.Clear();
  return false;
}

}  // namespace eng::nrbf
