#pragma once
// Turns a checked generic graph into C++ objects through their field tables.
// Objects are created on first reference (default-constructed, then every
// described field zeroed) and filled from a work list, so deep chains and
// cycles need no recursion. The first failure is kept; later steps stop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/Graph.h"

namespace eng {
class ClassInfo;
}

namespace eng::nrbf {

class Binder {
 public:
  explicit Binder(const Graph& graph) : graph_(graph) {
    objects_.reserve(graph.nodes.size());
    jobs_.reserve(graph.nodes.size());
  }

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
  bool StringOf(const Value& v, const std::string*& out);

  // The object made for node `id` as class `cls`, creating and queueing it the
  // first time. Returns the most derived object's pointer or null on failure.
  std::shared_ptr<void> Object(const Node& node, const ClassInfo& cls);
  // Cache of other shared things (lists, arrays, dictionaries) by node id and C++ type.
  std::shared_ptr<void>& Shared(std::int32_t id, const void* tag) { return shared_[Key{id, tag}]; }

  // Fills every queued object; false on the first failure.
  bool Drain();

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
  const Graph& graph_;
  std::string error_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> objects_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> shared_;
  std::unordered_map<Key, std::vector<int>, KeyHash> fieldMaps_;
  std::vector<Job> jobs_;
};

}  // namespace eng::nrbf
