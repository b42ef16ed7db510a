#include "engine/serial/nrbf/Binder.h"

#include "engine/serial/ClassMap.h"

namespace eng::nrbf {

Binder::Binder(const Graph& graph)
    : graph_(graph),
      made_(graph.nodes.size()),
      texts_(graph.nodes.size()),
      fieldMaps_(graph.metas.size()),
      metaClass_(graph.metas.size(), nullptr) {
  jobs_.reserve(graph.nodes.size());
}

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

bool Binder::StringOf(const Value& v, std::string_view& out) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::String) return Fail("wrong shape: expected a string");
  out = n->text;
  return true;
}

bool Binder::SharedStringOf(const Value& v, NetString& out) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::String) return Fail("wrong shape: expected a string");
  auto& text = texts_[graph_.IndexOf(*n)];
  if (!text) {
    // The texts of one read live in one block that every string read shares.
    if (!textBlock_) {
      textBlock_ = std::make_shared<std::vector<std::string>>();
      std::size_t strings = 0;
      for (const Node& node : graph_.nodes) strings += node.kind == Node::Kind::String ? 1 : 0;
      textBlock_->reserve(strings);
    }
    if (textBlock_->size() < textBlock_->capacity()) {  // never moves: one text per string record
      textBlock_->emplace_back(n->text);
      text = std::shared_ptr<const std::string>(textBlock_, &textBlock_->back());
    } else {
      text = std::make_shared<const std::string>(n->text);
    }
  }
  out = NetString(text);
  return true;
}

std::shared_ptr<void>& Binder::SlotFor(const Node& node, const void* tag) {
  Made& made = made_[graph_.IndexOf(node)];
  if (made.tag == tag) return made.value;
  if (made.tag == nullptr) {
    made.tag = tag;
    return made.value;
  }
  return madeAgain_[Key{node.id, tag}];
}

std::shared_ptr<void>& Binder::Shared(std::int32_t id, const void* tag) {
  // Callers pass the id of a value that the reader checked: the node exists.
  const Node* node = graph_.Find(id);
  if (!node) return madeAgain_[Key{id, tag}];
  return SlotFor(*node, tag);
}

std::shared_ptr<void> Binder::Object(const Node& node, const ClassInfo& cls) {
  auto& slot = SlotFor(node, &cls);
  if (slot) return slot;
  if (cls.IsInterface()) {
    Fail("cannot create an object of abstract class " + cls.Name());
    return nullptr;
  }
  slot = cls.NewZeroed();
  jobs_.push_back(Job{&node, &cls, slot.get()});
  return slot;
}

bool Binder::IsClass(const Node& node, const ClassInfo& cls) {
  const ClassInfo*& named = metaClass_[node.meta];
  if (named == &cls) return true;
  if (graph_.metas[node.meta].name != cls.Name()) return false;
  named = &cls;
  return true;
}

const std::vector<int>& Binder::FieldMap(std::uint32_t meta, const ClassInfo& cls) {
  auto& entries = fieldMaps_[meta];
  for (const auto& e : entries)
    if (e.cls == &cls) return e.map;
  FieldMapEntry& e = entries.emplace_back(FieldMapEntry{&cls, {}});
  e.map.reserve(graph_.metas[meta].memberNames.size());
  for (const auto& name : graph_.metas[meta].memberNames) e.map.push_back(cls.FieldIndex(name));
  return e.map;
}

bool Binder::Drain() {
  for (std::size_t j = 0; j < jobs_.size() && !Failed(); ++j) {
    Job job = jobs_[j];
    const std::vector<int>& map = FieldMap(job.node->meta, *job.cls);
    const auto& fields = job.cls->Fields();
    for (std::size_t i = 0; i < map.size() && i < job.node->values.size(); ++i) {
      if (map[i] < 0) continue;
      const FieldBase& f = *fields[static_cast<std::size_t>(map[i])];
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
