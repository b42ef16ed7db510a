#pragma once
// Replaces files off the frame thread. One worker writes one file at a time,
// each through Files' atomic replace (temporary file, flush, rename), in the
// order the files were first queued (a main file before its backup). A file
// has at most one write in flight and at most one waiting: bytes queued for a
// file that is already waiting replace the waiting bytes (the newest win) and
// keep its place. A failed write is reported back on the frame thread: its
// error is logged and its failure callback runs at the next Deliver (the
// engine delivers at the start of every frame and at quit, after waiting).
//
//   auto bytes = std::make_shared<const std::vector<std::uint8_t>>(Serialize(game));
//   engine.Writes().Write(dir / "GameData.yarv", bytes, [](const std::string&) { ... });
//   engine.Writes().Flush();  // every write queued so far is on disk (or failed)
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class BackgroundWriter {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
  // Runs on the frame thread with the reason of the failure (may be empty).
  using FailureFn = std::function<void(const std::string& error)>;

  BackgroundWriter() = default;
  // Waits for the queued writes; reports not delivered by then are dropped.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues the replacement of `file` by `bytes`.
  void Write(std::filesystem::path file, Bytes bytes, FailureFn onFailure = {});
  // Blocks until every write queued before the call has finished (ending a hold).
  void Flush();
  // Test hook: while held, no further write starts.
  void Hold(bool held);
  // Logs the failures of finished writes and runs their callbacks (frame thread).
  void Deliver();
  // Writes queued or in flight.
  std::size_t Pending() const;

 private:
  struct Job {
    std::filesystem::path file;
    Bytes bytes;
    FailureFn onFailure;
  };
  struct Report {
    std::string error;
    FailureFn onFailure;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> waiting_;
  bool writing_ = false;
  bool stop_ = false;
  bool held_ = false;
  std::vector<Report> reports_;
  std::thread worker_;  // started with the first write
};

}  // namespace eng
