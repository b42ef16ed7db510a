#pragma once
// The engine's log: one process-wide filter and a list of sinks. Game code
// writes through Log::Info/Warning/Error/Exception; the app adds a stderr sink,
// tests add a LogCapture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogContext.h"

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the object the message is about, if any
  long frame = 0;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Info(std::string_view message, const LogContext* context = nullptr);
  static void Warning(std::string_view message, const LogContext* context = nullptr);
  static void Error(std::string_view message, const LogContext* context = nullptr);
  static void Exception(std::string_view message, const LogContext* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const LogContext* context = nullptr);

  // Messages below this level are dropped before they reach any sink
  // (development: Info; release builds: Error).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);

  // Frame number stamped on entries; set by the engine each frame.
  static void SetFrame(long frame);

  // Number of Error and Exception entries that passed the filter since the last reset.
  static int ErrorCount();
  static void ResetCounters();
};

// Writes "[Warning] message" lines to standard error.
class StderrSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
};

// Keeps every entry, for tests. Registers itself while it lives.
class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override;
  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when an entry of that level contains the text.
  bool Has(LogLevel level, std::string_view text) const;
  int Count(LogLevel level, std::string_view text = {}) const;
  void Clear() { entries_.clear(); }
  std::string Dump() const;

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace eng
