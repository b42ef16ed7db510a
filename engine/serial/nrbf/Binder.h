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
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/NetString.h"
#include "engine/serial/nrbf/Graph.h"

namespace eng {
class ClassInfo;
}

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
  const Node* ClassNode(const Value& v, std::string_view what);
  const Node* ArrayNode(const Value& v, std::string_view what);
  // Text of a string value; false (with failure) when it is not a string.
  bool StringOf(const Value& v, std::string_view& out);
  // The same as a shared text: every value naming one string record gets the same text.
  bool SharedStringOf(const Value& v, NetString& out);

  // The object made for node `id` as class `cls`, creating and queueing it the
  // first time. Returns the most derived object's pointer or null on failure.
  std::shared_ptr<void> Object(const Node& node, const ClassInfo& cls);
  // Cache of other shared things (lists, arrays, dictionaries, type values) by
  // node id and C++ type.
  std::shared_ptr<void>& Shared(std::int32_t id, const void* tag);
  // The same for a node of the graph.
  std::shared_ptr<void>& Shared(const Node& node, const void* tag) { return SlotFor(node, tag); }

  // Fills every queued object; false on the first failure.
  bool Drain();

  // Whether a class node's record names class `cls` (compared by name once per metadata).
  bool IsClass(const Node& node, const ClassInfo& cls);

  // Member index of each field for a class record, cached per metadata and class.
  const std::vector<int>& FieldMap(std::uint32_t meta, const ClassInfo& cls);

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
  struct FieldMapEntry {
    const ClassInfo* cls;
    std::vector<int> map;
  };
  // The slot for node `node` made as `tag`: beside the node, or (for a second
  // kind of the same node) in the overflow map.
  std::shared_ptr<void>& SlotFor(const Node& node, const void* tag);

  const Graph& graph_;
  std::string error_;
  std::vector<Made> made_;  // by node position
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> madeAgain_;
  std::vector<std::shared_ptr<const std::string>> texts_;  // by node position, made on first use
  std::shared_ptr<std::vector<std::string>> textBlock_;    // what texts_ point into
  std::vector<std::vector<FieldMapEntry>> fieldMaps_;      // by metadata index
  std::vector<const ClassInfo*> metaClass_;                // by metadata index: the class it last named
  std::vector<Job> jobs_;
};

}  // namespace eng::nrbf
