/*
 * Boots the game, steps it to the game scene and then drives it by command lines. RunPlayScript
 * owns the session: it prints a first screen, hands each line to Execute and turns the outcome
 * into an exit code. Execute reads the line, runs the command and prints a new screen, whose
 * snapshots give the next command its widget numbers. Refusals are counted in the session and
 * logged errors in eng::Log, and the two lead to different exit codes.
 */
#include "app/play/PlaySession.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/Durations.h"
#include "app/ExitCodes.h"
#include "app/boot/Interrupts.h"
#include "app/play/PlayCommands.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/GameScene.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Sdks.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSnapshot.h"

namespace app {

// Each value keeps its own JSON type, and the keys keep the order in which they are added. No
// parameters give "{}".
std::string SdkParamsJson(const eng::SdkParams& params) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& entry : params) {
    std::visit([&](const auto& x) { j[entry.first] = x; }, entry.second);
  }
  return j.dump();
}

// The order of the members in the class matters here. The log sink and the analytics file come
// before the engine, so they already exist when the boot logs or sends events, and the frame
// driver needs the finished engine.
PlaySession::PlaySession(const BootOptions& options, std::ostream& out)
    : out_(out),
      engine_([&] {
        return BootGame(options, [&](eng::Engine& engine) {
          // Listen to the device before the game starts.
          auto& dev = engine.Device();
          dev.App().SetUrlObserver([this](const std::string& url) { out_ << "opened: " << url << "\n"; });
          // Opened for appending, so the lines of earlier runs stay.
          analytics_.open(std::filesystem::path(options.dataDir) / kAnalyticsFileName, std::ios::app);
          dev.Sdks().Publisher().Log().SetEventObserver(
              [this](const eng::SdkEvent& e) { WriteEvent("publisher", e); });
          dev.Sdks().Analytics().Log().SetEventObserver(
              [this](const eng::SdkEvent& e) { WriteEvent("analytics", e); });
        });
      }()),
      frames_(*engine_, kFramesPerSecond),
      gestures_(frames_) {
  // The session begins once the boot scene has handed over to the game
  // scene, whose first frame has then run. The splash bar's progress is
  // printed once a second on the way.
  const long limit = static_cast<long>(kBootLimitSeconds * kFramesPerSecond);
  // At 60 frames a second the limit is 3600 frames. The boot line is printed after the frames with
  // i = 0, 60, 120 and so on, and a quit ends the wait early.
  for (long i = 0; i < limit && !Done() && !InGameScene(); ++i) {
    frames_.Frames(1);
    if (i % kFramesPerSecond == 0 && !InGameScene()) PrintBootLine();
  }
  if (InGameScene()) {
    out_ << fmt::format("-- the boot scene handed over to the game scene at frame {} time {:.2f}s\n",
                        engine_->Clock().FrameCount(), engine_->Clock().UnscaledNow());
  } else {
    // Logged, not thrown: the session still takes commands, but the logged error counts towards
    // the exit code.
    eng::Log::Error("The boot scene did not hand over to the game scene within " +
                    std::to_string(static_cast<int>(kBootLimitSeconds)) + " s");
  }
}

// A missing object or one without an Image leaves the text "no splash bar"; a fill of 0.25 prints
// as 25%.
void PlaySession::PrintBootLine() {
  const eng::Scene& scene = engine_->Scenes().ActiveScene();
  std::string bar = "no splash bar";
  if (const eng::SceneObject* object = scene.Find(kSplashBarPath))
    if (const auto* image = object->GetComponent<eng::Image>())
      bar = fmt::format("splash bar {:.0f}%", image->FillAmount() * 100);
  out_ << fmt::format("-- boot scene \"{}\" frame {} time {:.2f}s: {}\n", scene.Name(),
                      engine_->Clock().FrameCount(), engine_->Clock().UnscaledNow(), bar);
}

bool PlaySession::InGameScene() const {
  return engine_->Scenes().ActiveScene().Name() == kGameSceneName;
}

// Input may end without a quit command, so an engine still running is quit here before it is
// destroyed.
PlaySession::~PlaySession() {
  if (engine_ && !engine_->HasQuit()) engine_->Quit();
  engine_.reset();
}

// A request counts as well as a completed quit, so no further command runs in between.
bool PlaySession::Done() const {
  return engine_->HasQuit() || engine_->QuitRequested();
}

// Both snapshots are taken before the sections run, because the interface and world sections print
// from them. Later commands resolve numbers against these same snapshots, so a number keeps its
// meaning until the next screen.
void PlaySession::PrintScreen() {
  snapshot_ = eng::UiSnapshot::Take(engine_->Scenes());
  world_ = eng::WorldSnapshot::Take();
  for (const ScreenSection& section : ScreenSections()) section.print(*this, out_);
}

bool PlaySession::Execute(const std::string& line) {
  std::string why;
  const std::optional<ReadCommand> read = ReadCommandLine(line, why);
  if (read && !read->command) return true;  // an empty line or a comment
  // Shown at once, also when the command takes long.
  out_ << "> " << line << "\n" << std::flush;
  // Success is judged by this count, not by what run returns: a gesture that acted but did not
  // finish returns true, gets its screen, and still makes Execute return false.
  const int errorsBefore = errorsPrinted_;
  if (!read) {
    Error(why);
    return false;
  }
  if (read->command->run(*this, read->args) && !read->command->printsOnly && !Done()) PrintScreen();
  return errorsPrinted_ == errorsBefore;
}

// Written to the output and counted here, but not logged, so a refused command does not raise
// eng::Log's error count.
void PlaySession::Error(const std::string& text) {
  out_ << "error: " << text << "\n";
  ++errorsPrinted_;
}

// Numbers start at 1, which leaves 0 free to mean none. Get() may give null for a widget, and such
// an entry is skipped without shifting the numbers after it.
int PlaySession::NumberOfCaption(const std::string& caption) const {
  for (std::size_t i = 0; i < snapshot_.widgets.size(); ++i)
    if (const eng::Selectable* w = snapshot_.widgets[i].Get(); w && eng::WidgetCaption(*w) == caption)
      return static_cast<int>(i) + 1;
  return 0;
}

bool PlaySession::WidgetNumber(const CommandArg& arg, int& number) {
  const std::string& token = arg.text;
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
    number = NumberOfCaption(token.substr(1, token.size() - 2));
    if (number == 0) {
      Error(fmt::format("no widget on screen shows {}", token));
      return false;
    }
    return true;
  }
  // Only converted here; whether the screen has such a widget is found out by WidgetArg.
  number = static_cast<int>(arg.number);
  return true;
}

// Also the answer for a widget of another type: "slide" on button 7 gives "[7] is not a slider on
// screen".
void PlaySession::NotOnScreen(int number, const char* kind) {
  Error(fmt::format("[{}] is not a {} on screen", number, kind));
}

bool PlaySession::Reachable(const eng::Selectable& widget, int number) {
  std::string why;
  if (eng::GestureDriver::CanReach(widget, &why)) return true;
  Error(fmt::format("cannot reach [{}]: {}", number, why));
  return false;
}

// Half a second at 60 frames a second is 30 frames.
void PlaySession::Seconds(double seconds) {
  frames_.Frames(DurationFrames(seconds, kFramesPerSecond));
}

bool PlaySession::Report(const eng::GestureResult& result) {
  if (!result) Error(result.why);
  return static_cast<bool>(result);
}

// Writes one JSON object per line and flushes it, so the file is up to date after each event. If
// the file could not be opened, nothing is written.
void PlaySession::WriteEvent(const char* sdk, const eng::SdkEvent& e) {
  if (!analytics_) return;
  nlohmann::ordered_json j;
  j["sdk"] = sdk;
  j["frame"] = e.at.frame;
  j["time"] = e.at.unscaledTime;
  j["name"] = e.name;
  // Publisher parameters are parsed back so that they nest as an object; the analytics ones are
  // stored as a single text.
  if (std::string(sdk) == "publisher")
    j["params"] = nlohmann::ordered_json::parse(SdkParamsJson(e.params));
  else
    j["params"] = e.paramText;
  analytics_ << j.dump() << "\n";
  analytics_.flush();
}

// 600 frames in 0.5 s of wall time give fps=1200; a wall time of zero gives 0 instead of a
// division by zero.
std::string RunSummary(long frames, double simulated, double wallSeconds, int errors) {
  return fmt::format("frames={} simulated={:.2f}s wall={:.3f}s fps={:.0f} errors={}\n", frames, simulated,
                     wallSeconds, wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0.0, errors);
}

int RunPlayScript(const BootOptions& options, std::istream& in, std::ostream& out, bool batch) {
  Interrupts interrupts;
  // The exit code below rests on ErrorCount(), which must cover this run only.
  eng::Log::ResetCounters();
  const auto wallStart = std::chrono::steady_clock::now();
  long frames = 0;
  double simulated = 0;
  int refused = 0;
  bool bootFailed = false;
  try {
    BootOptions stepped = options;
    // The command language's time passes through its commands only.
    stepped.wallFollowsFrames = true;
    // Lives inside the try block, so it is destroyed, and the game quit, before the errors are
    // counted below.
    PlaySession session(stepped, out);
    session.PrintScreen();
    std::string line;
    // The signal is checked before reading, so no new command starts after an interrupt.
    while (!session.Done() && Interrupts::Signal() == 0 && std::getline(in, line)) {
      // Lines ending in CR LF keep the CR after getline; it would otherwise become part of the
      // last argument.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!session.Execute(line)) ++refused;
      out.flush();
    }
    // Read while the session still exists, since the clock goes with its engine. After an
    // exception both values stay 0.
    frames = session.Engine().Clock().FrameCount();
    simulated = session.Engine().Clock().UnscaledNow();
  } catch (const std::exception& e) {
    bootFailed = dynamic_cast<const BootError*>(&e) != nullptr;
    eng::Log::Exception(std::string("Play aborted: ") + e.what());
    out << "[Exception] Play aborted: " << e.what() << "\n";
  }
  const int errors = eng::Log::ErrorCount();
  if (batch) {
    // Batch runs end with the summary line of `run`; only here does wall time appear.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << RunSummary(frames, simulated, wall, errors);
  }
  // The first cause that applies decides the code: interrupt, failed boot, logged errors, then
  // refused commands, which count only in batch mode.
  if (const int signal = Interrupts::Signal()) {
    out << "interrupted by " << Interrupts::SignalName(signal) << ": the game was saved as quit saves it\n";
    return kExitInterrupted + signal;
  }
  if (bootFailed) return kExitBootFailed;
  if (errors > 0) return kExitErrorsLogged;
  return batch && refused > 0 ? kExitCommandRefused : kExitOk;
}

}  // namespace app
