/*
 * Indexes nodes by object id and keeps the links and spans into the graph's pools usable. Ids
 * below the dense limit live in two vectors, one per sign, and the rest in a hash map. The reader
 * adds ids while parsing, seals if a pool moved, then links references; Clear readies the same
 * tables for another stream.
 */
#include "engine/serial/nrbf/Graph.h"

#include <algorithm>

namespace eng::nrbf {

// Bits are stored zero-extended, so the narrowing cast restores the sign: an sbyte held as 0xFF
// gives -1, not 255.
std::int64_t Value::Signed() const {
  switch (prim) {
    case PrimitiveType::SByte:
      return static_cast<std::int8_t>(Bits());
    case PrimitiveType::Int16:
      return static_cast<std::int16_t>(Bits());
    case PrimitiveType::Int32:
      return static_cast<std::int32_t>(Bits());
    default:
      return static_cast<std::int64_t>(Bits());
  }
}

int ClassMeta::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

bool Graph::AddIdGrowing(std::int32_t id, std::uint32_t position) {
  const std::uint32_t magnitude = Magnitude(id);
  if (magnitude < denseLimit_) {
    auto& v = id < 0 ? negative_ : positive_;
    // At least doubles, capped at the limit: with 100 entries and id 150, max(151, 200) makes 200.
    v.resize(
        std::min<std::size_t>(denseLimit_, std::max<std::size_t>(std::size_t{magnitude} + 1, v.size() * 2)),
        kNone);
    return AddId(id, position);  // within the table now
  }
  return sparse_.emplace(id, position).second;
}

const Node* Graph::FindSparse(std::int32_t id) const {
  auto it = sparse_.find(id);
  return it == sparse_.end() ? nullptr : &nodes[it->second];
}

void Graph::LinkReferences() {
  for (Value& v : pool) {
    if (v.kind != Value::Kind::Reference) continue;
    const auto id = static_cast<std::uint32_t>(v.ref);
    if (v.ref >= 0 && id < positive_.size() && positive_[id] != kNone) {
      // Stored plus one because a link of 0 means unresolved, which Deref looks up by id.
      v.link = positive_[id] + 1;
    } else if (const Node* n = Find(v.ref)) {
      v.link = static_cast<std::uint32_t>(IndexOf(*n) + 1);
    }
  }
}

void Graph::Seal() {
  for (Node& n : nodes)
    if (n.kind != Node::Kind::String)
      n.values = std::span<const Value>(pool.data() + n.first, n.values.size());
  for (ClassMeta& m : metas) {
    m.memberNames = std::span<const std::string_view>(memberNamePool.data() + m.firstMember, m.memberCount);
    m.memberTypes = std::span<const SlotType>(memberTypePool.data() + m.firstMember, m.memberCount);
  }
}

void Graph::Clear() {
  // A stream's ids are mostly dense: resetting the tables up to the largest id
  // set touches far less memory than visiting every node, unless the ids lie
  // far apart.
  if (std::size_t{positiveHigh_} + negativeHigh_ <= nodes.size() * 8) {
    std::fill_n(positive_.begin(), positiveHigh_, kNone);
    std::fill_n(negative_.begin(), negativeHigh_, kNone);
  } else {
    // Needs the node ids, so it must run before nodes is emptied.
    for (const Node& n : nodes) {
      const std::uint32_t magnitude = Magnitude(n.id);
      auto& v = n.id < 0 ? negative_ : positive_;
      if (magnitude < v.size()) v[magnitude] = kNone;
    }
  }
  positiveHigh_ = negativeHigh_ = 0;
  rootId = 0;
  nodes.clear();
  metas.clear();
  libraries.clear();
  texts.clear();
  strings = 0;
  pool.clear();
  memberNamePool.clear();
  memberTypePool.clear();
  // Set a new limit before adding ids: AddId goes by table size but Find by this limit.
  denseLimit_ = 0;
  sparse_.clear();
}

const Value* Graph::Member(const Node& n, std::string_view name) const {
  if (n.kind != Node::Kind::Class) return nullptr;
  int i = metas[n.meta].MemberIndex(name);
  if (i < 0 || static_cast<std::size_t>(i) >= n.values.size()) return nullptr;
  return &n.values[static_cast<std::size_t>(i)];
}

}  // namespace eng::nrbf
