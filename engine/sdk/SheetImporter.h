#pragma once
// The spreadsheet import: fetches the named pages of a document as
// comma-separated text, one after another in the background, and reports each
// page, progress, completion or failure on the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct SheetImportListener {
  std::function<void(const std::string& page, const std::string& csvText)> onPage;
  std::function<void(float progress)> onProgress;  // 0..1
  std::function<void()> onComplete;
  std::function<void(const std::string& message)> onFailed;
};

// A running import; dropping every copy does not stop it, Cancel does.
class SheetImport {
 public:
  struct State {
    bool running = true;
    float progress = 0;
  };
  SheetImport() : state_(std::make_shared<State>()) {}
  bool IsRunning() const { return state_->running; }
  float Progress() const { return state_->progress; }
  void Cancel() { state_->running = false; }
  State& Mutable() { return *state_; }

 private:
  std::shared_ptr<State> state_;
};

class SheetImporter {
 public:
  virtual ~SheetImporter() = default;
  virtual SheetImport StartImport(const std::string& documentId, const std::vector<std::string>& pages,
                                  SheetImportListener listener) = 0;
};

}  // namespace eng
