#pragma once
// Hardened reader of one MS-NRBF stream into a generic graph. It reads from the
// header up to the first end record (bytes after it are ignored), checks every
// length against the bytes left, caps nesting and the number of array slots a
// file of that size may declare, rejects unknown records, duplicate ids and
// dangling references. Never throws: a failure returns false with a message.
#include <cstdint>
#include <span>
#include <string>

#include "engine/serial/nrbf/Graph.h"

namespace eng::nrbf {

bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& out, std::string& error);

// True when `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

}  // namespace eng::nrbf
