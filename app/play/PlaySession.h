#pragma once
// The play mode's session: the game booted through app/boot/GameBoot.h in
// step mode, its log kept, and the command language that drives it. After
// each command that lets time pass it prints the screen. Time advances only
// through commands, at the game's 60 frames a second, so a transcript
// replays exactly with the same seed.
//
// The commands are the table of app/play/PlayCommands.cpp; the screen is the
// list of sections of app/play/PlayScreen.cpp. Both work on this class's
// public face.
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/boot/GameBoot.h"
#include "app/play/CommandReader.h"
#include "engine/core/History.h"
#include "engine/drive/FrameDriver.h"
#include "engine/drive/GestureDriver.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkValue.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/world/WorldSnapshot.h"

namespace eng {
struct SdkEvent;
}

namespace app {

class PlaySession {
 public:
  PlaySession(const BootOptions& options, std::ostream& out);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Runs one command line: "# ..." and empty lines are skipped. False when
  // it printed an error (an unknown command, a refused argument or gesture).
  bool Execute(const std::string& line);
  // Prints every section of the screen (and keeps the widget numbers it shows).
  void PrintScreen();

  bool Done() const;
  eng::Engine& Engine() { return *engine_; }
  eng::FrameDriver& Frames() { return frames_; }
  // The longest the boot scene may take to hand over to the game scene.
  static constexpr double kBootLimitSeconds = 60;
  bool InGameScene() const;
  // "-- boot scene "Boot" frame N time Ts: splash bar P%".
  void PrintBootLine();
  eng::GestureDriver& Gestures() { return gestures_; }
  std::ostream& Out() { return out_; }
  // The screen as last printed; widget numbers (and wN of world objects) refer to it.
  const eng::UiSnapshot& Snapshot() const { return snapshot_; }
  const eng::WorldSnapshot& World() const { return world_; }
  // Lets a checked duration pass (app/Durations.h), in frames of the game's rate.
  void Seconds(double seconds);

  // The session's recent log entries (eng::History), and the running index of
  // the first the screen has not shown yet.
  const eng::History<eng::LogEntry>& LogEntries() const { return log_.entries; }
  std::size_t& LogShown() { return log_.shown; }
  // The running index of the first sound entry the sounds command has not listed yet.
  std::size_t& SoundsShown() { return soundsShown_; }

  // "error: <text>" on its own line.
  void Error(const std::string& text);
  // The widget an argument names, by its number or by its caption in double
  // quotes (the first widget on screen that shows it), if it is a W on screen
  // that a press can reach; null with the error printed otherwise.
  template <class W>
  W* WidgetArg(const CommandArg& arg, const char* kind);
  // The widget number an argument names (a number or a quoted caption); false
  // with the error printed when it names none.
  bool WidgetNumber(const CommandArg& arg, int& number);
  // Prints why a gesture did not finish; true when it was done.
  bool Report(const eng::GestureResult& result);

 private:
  // Listens to the log while the session lives (also when its boot fails).
  class SessionLog : public eng::LogSink {
   public:
    SessionLog() { eng::Log::AddSink(this); }
    ~SessionLog() override { eng::Log::RemoveSink(this); }
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;
    void Write(const eng::LogEntry& e) override { entries.push_back(e); }
    eng::History<eng::LogEntry> entries;
    std::size_t shown = 0;  // a running index of the history
  };
  void WriteEvent(const char* sdk, const eng::SdkEvent& e);
  // The number of the first widget on screen that shows the caption; 0 when none does.
  int NumberOfCaption(const std::string& caption) const;
  void NotOnScreen(int number, const char* kind);
  bool Reachable(const eng::Selectable& widget, int number);

  std::ostream& out_;
  SessionLog log_;
  std::ofstream analytics_;
  std::unique_ptr<eng::Engine> engine_;
  eng::FrameDriver frames_;
  eng::GestureDriver gestures_;
  eng::UiSnapshot snapshot_;
  eng::WorldSnapshot world_;
  std::size_t soundsShown_ = 0;
  int errorsPrinted_ = 0;
};

// An event's parameters as a JSON object, as the event listing and the
// analytics file write them.
std::string SdkParamsJson(const eng::SdkParams& params);

// `run`'s summary line: "frames=F simulated=Ss wall=Ws fps=R errors=E".
std::string RunSummary(long frames, double simulated, double wallSeconds, int errors);

// Boots the game and runs the commands read from `in`, printing the screen
// after each. Returns the exit code (app/ExitCodes.h): the boot failed, an
// error or exception was logged, or in batch mode (`run --script`) a command
// was refused; batch runs end with `run`'s summary.
int RunPlayScript(const BootOptions& options, std::istream& in, std::ostream& out, bool batch);

template <class W>
W* PlaySession::WidgetArg(const CommandArg& arg, const char* kind) {
  int n = 0;
  if (!WidgetNumber(arg, n)) return nullptr;
  W* w = dynamic_cast<W*>(snapshot_.Widget(n));
  if (!w) {
    NotOnScreen(n, kind);
    return nullptr;
  }
  return Reachable(*w, n) ? w : nullptr;
}

}  // namespace app
