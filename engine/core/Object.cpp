/*
 * Numbers objects from one process-wide counter that starts at 1 and can be rewound.
 */
#include "engine/core/Object.h"

#include "engine/core/ProcessStatic.h"

namespace eng {
namespace {
ProcessStatic<InstanceId> nextId{InstanceId{1}};
}

Object::Object(std::string name) : id_(nextId.Get()++), name_(std::move(name)) {}

void ResetInstanceIds() {
  nextId.Reset();
}

}  // namespace eng
