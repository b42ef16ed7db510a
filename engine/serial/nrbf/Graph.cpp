#include "engine/serial/nrbf/Graph.h"

namespace eng::nrbf {

int ClassMeta::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

const Node* Graph::Find(std::int32_t id) const {
  auto it = index.find(id);
  return it == index.end() ? nullptr : &nodes[it->second];
}

const Value* Graph::Member(const Node& n, std::string_view name) const {
  if (n.kind != Node::Kind::Class) return nullptr;
  int i = metas[n.meta].MemberIndex(name);
  if (i < 0 || static_cast<std::size_t>(i) >= n.values.size()) return nullptr;
  return &n.values[static_cast<std::size_t>(i)];
}

}  // namespace eng::nrbf
