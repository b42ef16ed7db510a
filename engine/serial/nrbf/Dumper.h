#pragma once
// The canonical text dump of an object graph, the same text whether it is
// printed from C++ objects (through their field tables), from a generic graph
// read from a file, or by the .NET mirror program of the tests:
//   one line "<path> <value>" per value, depth first; fields in declaration
//   order; list elements below _size; every array slot; dictionary entries
//   sorted by key (numbers by value, strings by UTF-8 bytes); floats as their
//   bit patterns; decimals as invariant text; date-times as ticks and kind;
//   enums as type and number; an object met again as "ref <path of first visit>".
// Paths: "root", "<parent>.<field>", "<parent>[<index>]", "<parent>[<key>]".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/serial/nrbf/Graph.h"

namespace eng::nrbf {

class Dumper {
 public:
  void Line(std::string_view path, std::string_view value);
  // True at the first visit of an object (remembering its path); otherwise
  // prints the reference line and returns false.
  bool Visit(std::string_view path, const void* identity, const void* tag);
  // The same for objects identified by a text key (System.Type values).
  bool VisitKey(std::string_view path, const std::string& key);
  const std::string& Text() const { return text_; }

  static std::string Quote(std::string_view s);
  static std::string FloatText(float v);
  static std::string DoubleText(double v);
  static std::string DateTimeText(std::int64_t raw);
  static std::string TypeText(std::string_view fullName, std::string_view assemblyName);

 private:
  struct Key {
    const void* a;
    const void* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
    }
  };
  std::string text_;
  std::unordered_map<Key, std::string, KeyHash> seen_;
  std::unordered_map<std::string, std::string> seenKeys_;
};

// Dump of a generic graph (what nrbf-dump prints); interprets List`1,
// Dictionary`2, enum boxes and type holders like the typed dump does.
// Returns false with `error` set when the graph's shapes are not understood.
bool DumpGraph(const Graph& graph, std::string& out, std::string& error);

}  // namespace eng::nrbf
