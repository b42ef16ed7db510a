#include "engine/serial/nrbf/Reader.h"

#include <cstring>
#include <utility>
#include <vector>

namespace eng::nrbf {

namespace {

constexpr int kMaxDepth = 64;
constexpr const char* kTruncated = "End of Stream encountered before parsing was completed.";

class Parser {
 public:
  Parser(std::span<const std::uint8_t> data, Graph& g) : data_(data), g_(g) {
    slotBudget_ = data.size() * 16 + 4096;  // null runs may fill many slots with few bytes
    g.SetDenseIdLimit(data.size() + 1024);
    g.nodes.reserve(data.size() / 24 + 16);
    g.pool.reserve(data.size() / 4 + 16);
  }

  bool Run() {
    if (data_.empty()) return Fail("Attempting to deserialize an empty stream.");
    std::uint8_t type = 0;
    if (!U8(type)) return false;
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      return Fail("The input stream is not a valid binary format (record " + std::to_string(type) +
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
        return Fail("record " + std::to_string(type) + " is not an object record at the top level");
    }
    return Resolve();
  }

  std::string error;

 private:
  bool Fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
  std::size_t Left() const { return data_.size() - pos_; }
  // Kept out of line, so that the checks of every read stay small enough to inline.
  [[gnu::noinline]] bool Truncated() { return Fail(kTruncated); }
  bool Need(std::size_t n) { return n <= Left() ? true : Truncated(); }
  bool U8(std::uint8_t& out) {
    if (pos_ >= data_.size()) return Truncated();
    out = data_[pos_++];
    return true;
  }
  template <class T>
  bool Fixed(T& out) {
    if (sizeof(T) > Left()) return Truncated();
    std::memcpy(&out, data_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  // Reads a narrow unsigned field and zero-extends it into a primitive's bits.
  template <class T>
  bool FixedBits(std::uint64_t& bits) {
    T x = 0;
    if (!Fixed(x)) return false;
    bits = x;
    return true;
  }
  bool I32(std::int32_t& out) { return Fixed(out); }
  bool Count(std::int32_t& out, std::size_t minBytesEach, const char* what) {
    if (!I32(out)) return false;
    if (out < 0) return Fail(std::string("negative ") + what + " " + std::to_string(out));
    if (static_cast<std::uint64_t>(out) * minBytesEach > Left())
      return Fail(std::string(what) + " " + std::to_string(out) + " is larger than the bytes left");
    return true;
  }
  // A length-prefixed UTF-8 text, as a view into the stream.
  bool Text(std::string_view& out) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = 0;
      if (!U8(b)) return false;
      if (i == 4 && (b & 0xF8) != 0) return Fail("bad 7-bit encoded string length");
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    if (length > Left())
      return Fail("string length " + std::to_string(length) + " is beyond the end of the stream");
    out = std::string_view(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    if (!IsValidUtf8(out)) return Fail("string is not valid UTF-8");
    return true;
  }
  bool Text(std::string& out) {
    std::string_view view;
    if (!Text(view)) return false;
    out.assign(view);
    return true;
  }

  // Registers a new node; false on a duplicate id.
  bool NewNode(std::int32_t id, Node::Kind kind, std::uint32_t& index) {
    index = static_cast<std::uint32_t>(g_.nodes.size());
    if (!g_.AddId(id, index)) return Fail("duplicate object id " + std::to_string(id));
    Node& n = g_.nodes.emplace_back();
    n.id = id;
    n.kind = kind;
    return true;
  }

  bool Primitive(PrimitiveType p, Value& v) {
    v.kind = Value::Kind::Primitive;
    v.prim = p;
    v.bits = 0;
    switch (p) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        return FixedBits<std::uint8_t>(v.bits);
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return FixedBits<std::uint16_t>(v.bits);
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return FixedBits<std::uint32_t>(v.bits);
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        return Fixed(v.bits);
      case PrimitiveType::Decimal: {
        std::string_view text;
        if (!Text(text)) return false;
        v.bits = g_.texts.size();
        g_.texts.push_back(text);
        return true;
      }
      case PrimitiveType::Char: {
        std::uint8_t lead = 0;
        if (!Need(1)) return false;
        lead = data_[pos_];
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (!Need(n)) return false;
        std::string_view text(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        if (!IsValidUtf8(text)) return Fail("char is not valid UTF-8");
        v.bits = g_.texts.size();
        g_.texts.push_back(text);
        return true;
      }
      default:
        return Fail("invalid primitive type " + std::to_string(static_cast<int>(p)));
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
        return Fail("invalid primitive type " + std::to_string(b));
      default:
        return b <= 18 && b != 4 ? true : Fail("invalid primitive type " + std::to_string(b));
    }
  }

  bool LibraryKnown(std::int32_t id) {
    return g_.libraries.count(id) ? true : Fail("undeclared library id " + std::to_string(id));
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
    if (b > 7) return Fail("invalid binary type " + std::to_string(b));
    t.binaryType = static_cast<BinaryType>(b);
    return true;
  }

  // Reads one value of declared type `t` (a member or array slot) into pool
  // position `at`, which is null. `t` is a copy: nested records may grow the
  // pools it came from (and so a nested record's value goes through a copy).
  bool Slot(SlotType t, std::size_t at, std::int64_t& nulls, int depth) {
    nulls = 0;
    if (t.binaryType == BinaryType::Primitive) return Primitive(t.prim, g_.pool[at]);  // grows no pool
    // The most common slot, a reference to an object written elsewhere: the
    // same reads and checks as Record's, without its set-up.
    if (Left() >= 5 && data_[pos_] == static_cast<std::uint8_t>(RecordType::MemberReference) &&
        depth + 1 <= kMaxDepth) {
      topLevelObject_ = false;
      Value& v = g_.pool[at];
      v.kind = Value::Kind::Reference;
      std::memcpy(&v.ref, data_.data() + pos_ + 1, 4);
      pos_ += 5;
      return true;
    }
    std::uint8_t type = 0;
    if (!U8(type)) return false;
    Value v;
    if (!Record(type, v, nulls, depth + 1)) return false;
    if (nulls == 0) g_.pool[at] = v;
    return true;
  }

  bool Members(std::uint32_t node, std::uint32_t meta, int depth) {
    const std::size_t count = g_.metas[meta].memberCount;
    const std::size_t types = g_.metas[meta].firstMember;
    std::size_t first = Reserve(node, count);
    for (std::size_t i = 0; i < count; ++i) {
      std::int64_t nulls = 0;
      if (!Slot(g_.memberTypePool[types + i], first + i, nulls, depth)) return false;
      if (nulls != 0) return Fail("null run in a class member");
    }
    return true;
  }

  // Takes `count` null slots in the pool for a node's values.
  std::size_t Reserve(std::uint32_t node, std::size_t count) {
    std::size_t first = g_.pool.size();
    g_.pool.resize(first + count);
    g_.nodes[node].first = static_cast<std::uint32_t>(first);
    g_.nodes[node].count = static_cast<std::uint32_t>(count);
    return first;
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
    auto metaIndex = static_cast<std::uint32_t>(g_.metas.size());
    g_.metas.push_back(std::move(meta));
    std::uint32_t node = 0;
    if (!NewNode(id, Node::Kind::Class, node)) return false;
    g_.nodes[node].meta = metaIndex;
    g_.nodes[node].definesMeta = true;
    v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
    return Members(node, metaIndex, depth);
  }

  bool ArrayElements(std::uint32_t node, SlotType element, std::int32_t length, int depth) {
    if (static_cast<std::uint64_t>(length) > slotBudget_)
      return Fail("array length " + std::to_string(length) + " is too large for the stream");
    slotBudget_ -= static_cast<std::size_t>(length);
    if (element.binaryType == BinaryType::Primitive &&
        static_cast<std::uint64_t>(length) > Left())  // every primitive takes at least one byte
      return Fail("array length " + std::to_string(length) + " is beyond the end of the stream");
    auto count = static_cast<std::size_t>(length);
    std::size_t first = Reserve(node, count);
    for (std::size_t i = 0; i < count;) {
      std::int64_t nulls = 0;
      if (!Slot(element, first + i, nulls, depth)) return false;
      if (nulls == 0) {
        ++i;
        continue;
      }
      if (nulls < 0 || static_cast<std::uint64_t>(nulls) > count - i)
        return Fail("null run of " + std::to_string(nulls) + " goes beyond the array's end");
      i += static_cast<std::size_t>(nulls);  // slots are already null
    }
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
        if (!g_.libraries.emplace(id, name).second) return Fail("duplicate library id " + std::to_string(id));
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
        std::int32_t id = 0, metaId = 0;
        if (!I32(id) || !I32(metaId)) return false;
        // Only a record that declared its members (and types) lends its metadata.
        const Node* declaring = g_.Find(metaId);
        if (!declaring || !declaring->definesMeta)
          return Fail("class record " + std::to_string(id) + " reuses unknown metadata id " +
                      std::to_string(metaId));
        const std::uint32_t meta = declaring->meta;
        std::uint32_t node = 0;
        if (!NewNode(id, Node::Kind::Class, node)) return false;
        g_.nodes[node].meta = meta;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        if (!Members(node, meta, depth)) return false;
        topLevelObject_ = true;
        return true;
      }
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers:
        return Fail("class records without member types are not supported");
      case RecordType::BinaryObjectString: {
        std::int32_t id = 0;
        std::string_view text;
        if (!I32(id) || !Text(text)) return false;
        std::uint32_t node = 0;
        if (!NewNode(id, Node::Kind::String, node)) return false;
        g_.nodes[node].text = text;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        topLevelObject_ = true;
        return true;
      }
      case RecordType::BinaryArray: {
        std::int32_t id = 0, rank = 0, length = 0;
        std::uint8_t arrayType = 0;
        if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
        if ((arrayType != 0 && arrayType != 1) || rank != 1)
          return Fail("unsupported array shape (type " + std::to_string(arrayType) + ", rank " +
                      std::to_string(rank) + ")");
        if (!Count(length, 0, "array length")) return false;
        SlotType element;
        if (!BinaryTypeCode(element) || !TypeInfo(element)) return false;
        std::uint32_t node = 0;
        if (!NewNode(id, Node::Kind::Array, node)) return false;
        g_.nodes[node].element = element;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        if (!ArrayElements(node, element, length, depth)) return false;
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
        std::uint32_t node = 0;
        if (!NewNode(id, Node::Kind::Array, node)) return false;
        g_.nodes[node].element = element;
        v = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
        if (!ArrayElements(node, element, length, depth)) return false;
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
        return n > 0 ? true : Fail("null run of " + std::to_string(n));
      }
      case RecordType::MessageEnd:
        return Fail("end record where a value was expected");
      default:
        return Fail("Binary stream '" + std::to_string(typeByte) + "' does not contain a valid record type");
    }
  }

  bool Resolve() {
    for (Value& v : g_.pool) {
      if (v.kind != Value::Kind::Reference) continue;
      const Node* target = g_.Find(v.ref);
      if (!target) return Fail("dangling reference to object id " + std::to_string(v.ref));
      v.bits = g_.IndexOf(*target) + 1;
    }
    g_.Seal();
    if (!g_.Find(g_.rootId)) return Fail("the root object " + std::to_string(g_.rootId) + " is missing");
    return true;
  }

  std::span<const std::uint8_t> data_;
  Graph& g_;
  std::size_t pos_ = 0;
  std::size_t slotBudget_ = 0;
  bool topLevelObject_ = false;
};

}  // namespace

bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t n = s.size();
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
