/*
 * Parses into a graph local to the call; a failed read leaves `out` untouched.
 */
#include "engine/serial/nrbf/Nrbf.h"

namespace eng::nrbf {

bool DumpBytes(std::span<const std::uint8_t> bytes, std::string& out, std::string& error) {
  Graph graph;
  if (!ReadGraph(bytes, graph, error)) return false;
  return DumpGraph(graph, out, error);
}

}  // namespace eng::nrbf
