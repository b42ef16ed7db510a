#pragma once
// The failure of a save file read or write: a missing, unreadable or wrongly
// typed file, or an output error. The message names the file.
#include <stdexcept>
#include <string>

namespace Wrenfall::SaveLoadManager {

class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Wrenfall::SaveLoadManager
