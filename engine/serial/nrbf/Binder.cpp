#include "engine/serial/nrbf/Binder.h"

#include "engine/serial/ClassMap.h"

namespace eng::nrbf {

bool Binder::Fail(std::string message) {
  if (error_.empty()) error_ = message.empty() ? std::string("read failed") : std::move(message);
  return false;
}

const Node* Binder::ClassNode(const Value& v, std::string_view what) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::Class) {
    Fail("wrong shape: expected an object (" + std::string(what) + ")");
    return nullptr;
  }
  return n;
}

const Node* Binder::ArrayNode(const Value& v, std::string_view what) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::Array) {
    Fail("wrong shape: expected an array (" + std::string(what) + ")");
    return nullptr;
  }
  return n;
}

bool Binder::StringOf(const Value& v, const std::string*& out) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::String) return Fail("wrong shape: expected a string");
  out = &n->text;
  return true;
}

std::shared_ptr<void> Binder::Object(const Node& node, const ClassInfo& cls) {
  auto& slot = objects_[Key{node.id, &cls}];
  if (slot) return slot;
  if (cls.IsInterface()) {
    Fail("cannot create an object of abstract class " + cls.Name());
    return nullptr;
  }
  slot = cls.NewZeroed();
  jobs_.push_back(Job{&node, &cls, slot.get()});
  return slot;
}

const std::vector<int>& Binder::FieldMap(std::uint32_t meta, const ClassInfo& cls) {
  auto [it, fresh] = fieldMaps_.try_emplace(Key{static_cast<std::int32_t>(meta), &cls});
  if (fresh) {
    for (const auto& name : graph_.metas[meta].memberNames) it->second.push_back(cls.FieldIndex(name));
  }
  return it->second;
}

bool Binder::Drain() {
  for (std::size_t j = 0; j < jobs_.size() && !Failed(); ++j) {
    Job job = jobs_[j];
    const std::vector<int>& map = FieldMap(job.node->meta, *job.cls);
    for (std::size_t i = 0; i < map.size() && i < job.node->values.size(); ++i) {
      if (map[i] < 0) continue;
      const FieldBase& f = *job.cls->Fields()[static_cast<std::size_t>(map[i])];
      if (!f.Read(*this, job.node->values[i], job.object)) {
        error_ = job.cls->Name() + "." + f.Name() + ": " + error_;
        return false;
      }
    }
  }
  jobs_.clear();
  return !Failed();
}

}  // namespace eng::nrbf
