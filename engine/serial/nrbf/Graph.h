#pragma once
// The generic graph of one MS-NRBF stream: every object record by id, with its
// class and library names and its members by name. Built by nrbf::ReadGraph
// (Reader.h); references are resolved and checked before a graph is handed out.
// Its texts (strings, names, decimal and char values) are views into the bytes
// it was read from, which must outlive it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/Format.h"

namespace eng::nrbf {

// A member value or array slot, 12 bytes: a large save has over a million.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType prim = PrimitiveType::None;
  // Reference: the object id. Primitive: the low half of its bits.
  std::int32_t ref = 0;
  // Reference: the position of the node it names plus one, once the reader has
  // resolved it (0 for a value made by hand, found by id instead). Primitive:
  // the high half of its bits.
  std::uint32_t link = 0;

  // Primitive: the value's bits (little-endian, zero-extended); Decimal/Char: text index.
  std::uint64_t Bits() const {
    return std::uint64_t{static_cast<std::uint32_t>(ref)} | std::uint64_t{link} << 32;
  }
  void SetBits(std::uint64_t bits) {
    ref = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    link = static_cast<std::uint32_t>(bits >> 32);
  }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsPrimitive(PrimitiveType p) const { return kind == Kind::Primitive && prim == p; }
  // The bits read as a signed integer: sign-extended from an sbyte, short or int, else as they stand.
  std::int64_t Signed() const;
};
static_assert(sizeof(Value) == 12);

// Member type info as a class record the writer emits declares it.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType prim = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className = {};                // SystemClass, Class
  std::int32_t libraryId = 0;                // Class
};

// What a stream declares of a member or an array's elements: how its values
// are read (the class names it gives are checked but not kept).
struct SlotType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType prim = PrimitiveType::None;  // Primitive, PrimitiveArray
};

// Metadata of a class record (shared by later ClassWithId records).
struct ClassMeta {
  std::string name;
  std::int32_t libraryId = 0;  // 0 for system classes
  bool system = false;
  std::span<const std::string_view> memberNames;
  std::span<const SlotType> memberTypes;
  std::uint32_t firstMember = 0;  // position of the members in the graph's member pools
  std::uint32_t memberCount = 0;
  int MemberIndex(std::string_view member) const;
};

// 32 bytes in a 64-bit build: a large save has some hundred thousand of them.
struct Node {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  bool definesMeta = false;  // Class: the record that declared its metadata
  SlotType element;          // Array: declared element type
  std::int32_t id = 0;
  std::uint32_t meta = 0;   // Class: index into Graph::metas
  std::uint32_t first = 0;  // Class, Array: position of the values in Graph::pool
  union {
    std::span<const Value> values;  // Class: members in metadata order; Array: every slot
    std::string_view text;          // String (set with SetText)
  };

  Node() : values() {}
  void SetText(std::string_view t) { std::construct_at(&text, t); }
};

class Graph {
 public:
  Graph() = default;
  Graph(Graph&&) = default;
  Graph& operator=(Graph&&) = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  std::int32_t rootId = 0;
  std::vector<Node> nodes;
  std::vector<ClassMeta> metas;
  std::unordered_map<std::int32_t, std::string_view> libraries;
  std::vector<std::string_view> texts;  // decimal and char primitive texts
  std::uint32_t strings = 0;            // how many of the nodes are strings

  const Node* Find(std::int32_t id) const {
    const std::uint32_t magnitude = Magnitude(id);
    if (magnitude < denseLimit_) {
      const auto& v = id < 0 ? negative_ : positive_;
      if (magnitude >= v.size() || v[magnitude] == kNone) return nullptr;
      return &nodes[v[magnitude]];
    }
    return FindSparse(id);
  }
  const Node* Root() const { return Find(rootId); }
  const ClassMeta& MetaOf(const Node& n) const { return metas[n.meta]; }
  // Position of a node of this graph in `nodes`.
  std::size_t IndexOf(const Node& n) const { return static_cast<std::size_t>(&n - nodes.data()); }
  // Member of a class node by name; nullptr when the record lacks it.
  const Value* Member(const Node& n, std::string_view name) const;
  // The node a value refers to (nullptr for null or non-reference values).
  const Node* Deref(const Value& v) const {
    if (v.kind != Value::Kind::Reference) return nullptr;
    return v.link != 0 ? &nodes[v.link - 1] : Find(v.ref);
  }

  // Registers node `position` under `id`; false when the id is taken.
  bool AddId(std::int32_t id, std::uint32_t position) {
    // The common case, an id within the dense tables as sized so far.
    const std::uint32_t magnitude = Magnitude(id);
    auto& v = id < 0 ? negative_ : positive_;
    if (magnitude < v.size()) {
      if (v[magnitude] != kNone) return false;
      v[magnitude] = position;
      auto& high = id < 0 ? negativeHigh_ : positiveHigh_;
      if (magnitude >= high) high = magnitude + 1;
      return true;
    }
    return AddIdGrowing(id, position);
  }
  // Ids below this magnitude are indexed by vector (set from the stream size, on an empty graph).
  void SetDenseIdLimit(std::size_t limit) {
    denseLimit_ = limit;
    if (positive_.size() > limit) positive_.resize(limit);
    if (negative_.size() > limit) negative_.resize(limit);
  }
  // Gives every reference in the pool the position of the node it names (once
  // the reader has checked that each one names a node).
  void LinkReferences();
  // Points every node's values and every class's members into the pools (after reading).
  void Seal();
  // Empties the graph, keeping the room of its tables for the next stream
  // (and the dense id tables' size, with only its nodes' entries reset).
  void Clear();

  std::vector<Value> pool;
  std::vector<std::string_view> memberNamePool;
  std::vector<SlotType> memberTypePool;

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // The index of an id in its table (the positive or the negative one).
  static std::uint32_t Magnitude(std::int32_t id) {
    return id < 0 ? 0u - static_cast<std::uint32_t>(id) : static_cast<std::uint32_t>(id);
  }
  const Node* FindSparse(std::int32_t id) const;
  bool AddIdGrowing(std::int32_t id, std::uint32_t position);
  // The dense tables never grow past denseLimit_, so that an id within their
  // size is always a dense one.
  std::size_t denseLimit_ = 0;
  std::vector<std::uint32_t> positive_;
  std::vector<std::uint32_t> negative_;
  // One past the largest magnitude set in each table since it was last reset.
  std::uint32_t positiveHigh_ = 0;
  std::uint32_t negativeHigh_ = 0;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

}  // namespace eng::nrbf
