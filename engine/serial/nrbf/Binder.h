#pragma once
// Turns a checked generic graph into C++ objects through their field tables.
// Objects are created on first reference (default-constructed, then every
// described field zeroed) and filled from a work list, so deep chains and
// cycles need no recursion. The first failure is kept; later steps stop.
// What is made for a node (its object, list or text) is kept beside the node,
// so a record reached many times is found without a lookup by key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/FieldTypes.h"
#include "engine/serial/NetString.h"
#include "engine/serial/nrbf/Graph.h"

namespace eng {
class ClassInfo;
class FieldBase;
}  // namespace eng

namespace eng::nrbf {

class Binder {
 public:
  explicit Binder(const Graph& graph);

  const Graph& G() const { return graph_; }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records the failure (the first one wins) and returns false.
  bool Fail(std::string message);

  // The class node a value refers to, or nullptr with a failure when it is not
  // one (`what` names the expected thing in the message).
  const Node* ClassNode(const Value& v, std::string_view what) {
    const Node* n = graph_.Deref(v);
    if (n && n->kind == Node::Kind::Class) [[likely]]
      return n;
    return NotA("an object", what);
  }
  const Node* ArrayNode(const Value& v, std::string_view what) {
    const Node* n = graph_.Deref(v);
    if (n && n->kind == Node::Kind::Array) [[likely]]
      return n;
    return NotA("an array", what);
  }
  // Text of a string value; false (with failure) when it is not a string.
  bool StringOf(const Value& v, std::string_view& out);
  // The same as a shared text: every value naming one string record gets the same text.
  bool SharedStringOf(const Value& v, NetString& out) {
    const Node* n = graph_.Deref(v);
    if (!n || n->kind != Node::Kind::String) [[unlikely]]
      return Fail("wrong shape: expected a string");
    NetString& text = texts_[graph_.IndexOf(*n)];
    if (!text) MakeText(*n, text);
    out = text;
    return true;
  }

  // The shared text already made for the string record a value refers to, or
  // nullptr (not made yet, or not a resolved reference to a string).
  const NetString* KnownText(const Value& v) const {
    if (v.kind != Value::Kind::Reference || v.link == 0) return nullptr;
    const NetString& text = texts_[v.link - 1];
    return text ? &text : nullptr;
  }

  // The System.Type value already read from the holder record a value refers
  // to, or nullptr (not read yet, or not a resolved reference).
  const TypeRef* KnownType(const Value& v) const {
    if (v.kind != Value::Kind::Reference || v.link == 0 || v.link > typeAt_.size()) return nullptr;
    const std::uint32_t at = typeAt_[v.link - 1];
    return at != 0 ? &types_[at - 1] : nullptr;
  }
  // Keeps the value read from a holder record, for the next values naming it.
  void KeepType(const Node& holder, const TypeRef& type);

  // The last list of one element type read (`tag` names the type): its values
  // in the graph and the items made from them. Records of one class carry
  // lists of the same names and types and are read one after another, so the
  // next such list is often a copy.
  struct LastList {
    const Value* values = nullptr;
    std::size_t count = 0;
    const void* items = nullptr;
  };
  LastList& LastListOf(const void* tag) {
    for (auto& slot : lastLists_) {
      if (slot.tag == tag || slot.tag == nullptr) {
        slot.tag = tag;
        return slot.last;
      }
    }
    lastLists_[0] = LastListSlot{tag, {}};  // more element types than slots: the first makes room
    return lastLists_[0].last;
  }
  // Whether two runs of values are the same nulls and references, in order.
  static bool SameReferences(const Value* a, const Value* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (a[i].kind == Value::Kind::Primitive || a[i].kind != b[i].kind || a[i].ref != b[i].ref) return false;
    }
    return true;
  }

  // The object made for node `id` as class `cls`, creating and queueing it the
  // first time. Returns the most derived object's pointer or null on failure.
  std::shared_ptr<void> Object(const Node& node, const ClassInfo& cls);
  // Cache of other shared things (lists, arrays, dictionaries) by the node a
  // reference names and C++ type.
  std::shared_ptr<void>& Shared(const Value& v, const void* tag);
  // The same for a node of the graph.
  std::shared_ptr<void>& Shared(const Node& node, const void* tag) { return SlotFor(node, tag); }

  // Fills every queued object; false on the first failure.
  bool Drain();

  // Whether a class node's record names class `cls` (compared by name once per metadata).
  bool IsClass(const Node& node, const ClassInfo& cls);
  // Whether a class node's record names a class whose name starts with `prefix`
  // (compared once per metadata for a prefix the caller keeps, such as a literal).
  bool ClassNameStartsWith(const Node& node, std::string_view prefix);
  // Member of a class node by name, as Graph::Member finds it; the position of
  // a name the caller keeps (such as a literal) is found once per metadata.
  const Value* Member(const Node& node, std::string_view name);

 private:
  struct Key {
    std::int32_t id;
    const void* tag;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.tag) * 31 + std::hash<std::int32_t>()(k.id);
    }
  };
  struct Job {
    const Node* node;
    const ClassInfo* cls;
    void* object;
  };
  // What was made for one node, and as what (the class or container type).
  struct Made {
    const void* tag = nullptr;
    std::shared_ptr<void> value;
  };
  // Per metadata: where the last names asked of it were found, and the last
  // class-name prefix it was found to have.
  struct MetaLookups {
    struct Found {
      const char* name = nullptr;
      std::size_t size = 0;
      int index = -1;
    };
    Found found[2];
    const char* prefix = nullptr;
    std::size_t prefixSize = 0;
  };
  struct Fill {
    const FieldBase* field;
    std::uint32_t member;  // the position of its value among the record's
  };
  // How the records of one metadata fill an object of one class: its fills in
  // member order (members without a field are left out) and the fields no
  // member fills, zeroed before the others are read (ranges of the pools below).
  struct FieldMapEntry {
    const ClassInfo* cls;
    std::uint32_t firstFill, fillCount;
    std::uint32_t firstMissing, missingCount;
    std::uint32_t next;  // 1 + the next entry of the same metadata, or 0
  };
  // The slot for node `node` made as `tag`: beside the node, or (for a second
  // kind of the same node) in the overflow map.
  std::shared_ptr<void>& SlotFor(const Node& node, const void* tag);
  // The fills of class `cls` from records of metadata `meta`, made on first use.
  FieldMapEntry Fields(std::uint32_t meta, const ClassInfo& cls);
  // The failure of a value that names no `shape` (the checks above, kept out of line).
  [[gnu::noinline]] const Node* NotA(std::string_view shape, std::string_view what);
  // The shared text of string node `n`, made on its first use.
  void MakeText(const Node& n, NetString& text);

  const Graph& graph_;
  std::string error_;
  std::vector<Made> made_;  // by node position
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> madeAgain_;
  std::vector<NetString> texts_;           // by node position, made on first use
  std::optional<NetStringPool> textPool_;  // what texts_ hold: one text per string record
  std::vector<TypeRef> types_;             // System.Type values read, in reading order
  std::vector<std::uint32_t> typeAt_;      // by node position: 1 + index into types_, or 0
  std::vector<FieldMapEntry> fieldMaps_;
  std::vector<std::uint32_t> fieldMapOf_;  // by metadata index: 1 + its first entry, or 0
  std::vector<Fill> fills_;
  std::vector<const FieldBase*> missing_;
  std::vector<char> filled_;                 // a field map's scratch: which fields a member fills
  std::vector<const ClassInfo*> metaClass_;  // by metadata index: the class it last named
  std::vector<MetaLookups> metaLookups_;     // by metadata index
  std::vector<Job> jobs_;
  struct LastListSlot {
    const void* tag;
    LastList last;
  };
  LastListSlot lastLists_[2] = {};
};

}  // namespace eng::nrbf
