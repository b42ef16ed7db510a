#pragma once
// Hardened reader of one MS-NRBF stream into a generic graph. It reads from the
// header up to the first end record (bytes after it are ignored), checks every
// length against the bytes left, caps nesting and the number of array slots a
// file of that size may declare, rejects unknown records, duplicate ids and
// dangling references. Never throws: a failure returns false with a message.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/serial/nrbf/Graph.h"

namespace eng::nrbf {

bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& out, std::string& error);

// True when `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

// This thread's graph for one read at a time, its tables kept from read to
// read; a read begun while it is lent out gets a graph of its own.
class GraphLease {
 public:
  GraphLease();
  ~GraphLease();
  GraphLease(const GraphLease&) = delete;
  GraphLease& operator=(const GraphLease&) = delete;
  Graph& operator*() const { return *graph_; }
  Graph* operator->() const { return graph_; }

 private:
  Graph* graph_ = nullptr;
  std::unique_ptr<Graph> own_;
  bool lent_ = false;
};

}  // namespace eng::nrbf
