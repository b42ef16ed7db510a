/*
 * Builds C++ objects from a parsed graph in two phases. While a value is being read, Object hands
 * out a constructed object at once and queues a job; Drain then works through the queue, and the
 * reads it makes may append further jobs. Per-node tables (made_, texts_, typeAt_) make repeated
 * references meet the same thing, and per-metadata tables save repeated name comparisons. Failures
 * gather in error_, which Failed tests, so callers pass false or null upwards and Drain stops.
 */
#include "engine/serial/nrbf/Binder.h"

#include "engine/serial/ClassMap.h"

namespace eng::nrbf {

// The tables are sized once from the graph and indexed by node or metadata position, so the graph
// must outlive the binder and must not grow while it is in use.
Binder::Binder(const Graph& graph)
    : graph_(graph),
      made_(graph.nodes.size()),
      texts_(graph.nodes.size()),
      fieldMapOf_(graph.metas.size(), 0),
      metaClass_(graph.metas.size(), nullptr),
      metaLookups_(graph.metas.size()) {
  jobs_.reserve(graph.nodes.size());
}

bool Binder::Fail(std::string message) {
  // An empty message is replaced because Failed() judges by error_ being non-empty; storing it as
  // it came would hide the failure.
  if (error_.empty()) error_ = message.empty() ? std::string("read failed") : std::move(message);
  return false;
}

const Node* Binder::NotA(std::string_view shape, std::string_view what) {
  Fail("wrong shape: expected " + std::string(shape) + " (" + std::string(what) + ")");
  return nullptr;
}

bool Binder::StringOf(const Value& v, std::string_view& out) {
  const Node* n = graph_.Deref(v);
  if (!n || n->kind != Node::Kind::String) return Fail("wrong shape: expected a string");
  out = n->text;
  return true;
}

// SharedStringOf calls this when the node's slot in texts_ is still empty. The pool is built on
// the first call, so a graph read without shared texts never makes one.
void Binder::MakeText(const Node& n, NetString& text) {
  // The texts of one read live in one pool, one text per string record.
  if (!textPool_) textPool_.emplace(graph_.strings);
  text = textPool_->Add(n.text);
}

void Binder::KeepType(const Node& holder, const TypeRef& type) {
  if (typeAt_.empty()) {
    typeAt_.resize(graph_.nodes.size(), 0);
    types_.reserve(64);
  }
  types_.push_back(type);
  // Positions are stored plus one so that 0 can mean "not read". The first type kept, for the node
  // at position 7, sets typeAt_[7] to 1, and KnownType subtracts one again to reach types_[0].
  typeAt_[graph_.IndexOf(holder)] = static_cast<std::uint32_t>(types_.size());
}

// The first tag to ask for a node claims the slot beside it; another tag for the same node goes to
// the map. References returned stay valid, since made_ is not resized and unordered_map keeps its
// elements in place when it rehashes.
std::shared_ptr<void>& Binder::SlotFor(const Node& node, const void* tag) {
  Made& made = made_[graph_.IndexOf(node)];
  if (made.tag == tag) return made.value;
  if (made.tag == nullptr) {
    made.tag = tag;
    return made.value;
  }
  return madeAgain_[Key{node.id, tag}];
}

std::shared_ptr<void>& Binder::Shared(const Value& v, const void* tag) {
  // Callers pass a reference that the reader checked: the node exists.
  const Node* node = graph_.Deref(v);
  if (!node) return madeAgain_[Key{v.ref, tag}];
  return SlotFor(*node, tag);
}

std::shared_ptr<void> Binder::Object(const Node& node, const ClassInfo& cls) {
  auto& slot = SlotFor(node, &cls);
  if (slot) return slot;
  if (cls.IsInterface()) {
    Fail("cannot create an object of abstract class " + cls.Name());
    return nullptr;
  }
  // Made as .NET makes it, with every described field zero: Drain zeroes the
  // fields the record does not give and reads all the others.
  slot = cls.NewConstructed();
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

// A remembered prefix is recognised by address and length, not by its characters, so the caller's
// text must stay unchanged at that address.
bool Binder::ClassNameStartsWith(const Node& node, std::string_view prefix) {
  MetaLookups& m = metaLookups_[node.meta];
  if (m.prefix == prefix.data() && m.prefixSize == prefix.size()) return true;
  if (graph_.metas[node.meta].name.rfind(prefix, 0) != 0) return false;
  m.prefix = prefix.data();
  m.prefixSize = prefix.size();
  return true;
}

const Value* Binder::Member(const Node& node, std::string_view name) {
  if (node.kind != Node::Kind::Class) return nullptr;
  MetaLookups& m = metaLookups_[node.meta];
  int index = -1;
  bool known = false;
  for (const auto& f : m.found) {
    if (f.name == name.data() && f.size == name.size()) {
      index = f.index;
      known = true;
      break;
    }
  }
  if (!known) {
    // A name that is not found is remembered too, as -1, so an optional member missing from the
    // metadata is searched for once.
    index = graph_.metas[node.meta].MemberIndex(name);
    // The older of the two remembered names makes room.
    m.found[1] = m.found[0];
    m.found[0] = MetaLookups::Found{name.data(), name.size(), index};
  }
  if (index < 0 || static_cast<std::size_t>(index) >= node.values.size()) return nullptr;
  return &node.values[static_cast<std::size_t>(index)];
}

// Example: members {b, a, x} and fields {a, b, c} give the fills b from 0 and a from 1, leave x
// out, and list c as missing.
Binder::FieldMapEntry Binder::Fields(std::uint32_t meta, const ClassInfo& cls) {
  for (std::uint32_t at = fieldMapOf_[meta]; at != 0; at = fieldMaps_[at - 1].next)
    if (fieldMaps_[at - 1].cls == &cls) return fieldMaps_[at - 1];
  const auto& fields = cls.Fields();
  const auto& names = graph_.metas[meta].memberNames;
  FieldMapEntry e{&cls, static_cast<std::uint32_t>(fills_.size()), 0, 0, 0, fieldMapOf_[meta]};
  filled_.assign(fields.size(), 0);
  // A record written by this game lists the fields in the table's order: each
  // name is tried at its own position before the table is searched.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int f =
        i < fields.size() && fields[i]->Name() == names[i] ? static_cast<int>(i) : cls.FieldIndex(names[i]);
    if (f < 0) continue;
    fills_.push_back(Fill{fields[static_cast<std::size_t>(f)].get(), static_cast<std::uint32_t>(i)});
    filled_[static_cast<std::size_t>(f)] = 1;
  }
  e.fillCount = static_cast<std::uint32_t>(fills_.size()) - e.firstFill;
  e.firstMissing = static_cast<std::uint32_t>(missing_.size());
  for (std::size_t f = 0; f < fields.size(); ++f)
    if (!filled_[f]) missing_.push_back(fields[f].get());
  e.missingCount = static_cast<std::uint32_t>(missing_.size()) - e.firstMissing;
  fieldMaps_.push_back(e);
  fieldMapOf_[meta] = static_cast<std::uint32_t>(fieldMaps_.size());
  return e;
}

bool Binder::Drain() {
  for (std::size_t j = 0; j < jobs_.size() && !Failed(); ++j) {
    // Copied, because reading a field can queue new objects and make jobs_ reallocate.
    const Job job = jobs_[j];
    const FieldMapEntry entry = Fields(job.node->meta, *job.cls);
    for (std::uint32_t i = 0; i < entry.missingCount; ++i) missing_[entry.firstMissing + i]->Zero(job.object);
    const Value* values = job.node->values.data();
    for (std::uint32_t i = 0; i < entry.fillCount; ++i) {
      const Fill fill = fills_[entry.firstFill + i];
      if (!fill.field->Read(*this, values[fill.member], job.object)) {
        error_ = job.cls->Name() + "." + fill.field->Name() + ": " + error_;
        return false;
      }
    }
  }
  jobs_.clear();
  return !Failed();
}

}  // namespace eng::nrbf
