#pragma once
// What a log entry can be about: anything with a name. Every engine object
// (scene objects, components, assets) is one through eng::Object.
#include <string>

namespace eng {

class LogContext {
 public:
  virtual std::string LogName() const = 0;

 protected:
  ~LogContext() = default;
};

}  // namespace eng
