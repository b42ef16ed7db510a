/*
 * Sends each message through one process-wide level filter and on to the registered sinks, stamped
 * with the current frame number. The four level calls all go through Write, which also keeps the
 * error count. Sinks are held as plain pointers, so each must be removed before it is destroyed;
 * LogCapture does this itself through its constructor and destructor.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Info;
  std::vector<LogSink*> sinks;
  long frame = 0;
  int errors = 0;
};

LogState& State() {
  // Built on first use, so logging also works from the initialisers of other static objects.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Exception:
      return "Exception";
  }
  return "?";
}

void Log::Info(std::string_view m, const LogContext* c) {
  Write(LogLevel::Info, m, c);
}
void Log::Warning(std::string_view m, const LogContext* c) {
  Write(LogLevel::Warning, m, c);
}
void Log::Error(std::string_view m, const LogContext* c) {
  Write(LogLevel::Error, m, c);
}
void Log::Exception(std::string_view m, const LogContext* c) {
  Write(LogLevel::Exception, m, c);
}

void Log::Write(LogLevel level, std::string_view message, const LogContext* context) {
  auto& s = State();
  // Dropped messages are not counted either: with the minimum at Exception, an Error leaves
  // ErrorCount unchanged.
  if (level < s.minimum) return;
  // Relies on the order of the LogLevel values, with Error and Exception at the top.
  if (level >= LogLevel::Error) ++s.errors;
  LogEntry entry{level, std::string(message), context ? context->LogName() : std::string(), s.frame};
  // Copy: a sink may remove itself while writing.
  auto sinks = s.sinks;
  // The copy holds pointers only, so a sink removed during the loop may still get this entry and
  // must outlive the loop. One added now starts with the next message.
  for (auto* sink : sinks) sink->Write(entry);
}

void Log::SetMinimumLevel(LogLevel level) {
  State().minimum = level;
}
LogLevel Log::MinimumLevel() {
  return State().minimum;
}
void Log::AddSink(LogSink* sink) {
  State().sinks.push_back(sink);
}
void Log::RemoveSink(LogSink* sink) {
  auto& v = State().sinks;
  // Takes out every registration of this sink; one that was never added changes nothing.
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}
void Log::SetFrame(long frame) {
  State().frame = frame;
}
int Log::ErrorCount() {
  return State().errors;
}
// Also puts the filter back to Info; the sinks and the frame number stay.
void Log::ResetCounters() {
  State().errors = 0;
  State().minimum = LogLevel::Info;
}

void StderrSink::Write(const LogEntry& e) {
  if (e.context.empty()) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(e.level), e.message.c_str());
  } else {
    std::fprintf(stderr, "[%s] %s (%s)\n", LogLevelName(e.level), e.message.c_str(), e.context.c_str());
  }
}

LogCapture::LogCapture() {
  Log::AddSink(this);
}
LogCapture::~LogCapture() {
  Log::RemoveSink(this);
}
void LogCapture::Write(const LogEntry& e) {
  entries_.push_back(e);
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
  return Count(level, text) > 0;
}

// The level must match exactly, so an Exception is not counted as an Error. An empty text is found
// in every message and so counts the whole level.
int LogCapture::Count(LogLevel level, std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  }));
}

// One line per entry in the order written, without context or frame.
std::string LogCapture::Dump() const {
  std::string out;
  for (const auto& e : entries_) {
    out += "[";
    out += LogLevelName(e.level);
    out += "] ";
    out += e.message;
    out += "\n";
  }
  return out;
}

}  // namespace eng
