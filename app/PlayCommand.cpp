#include "app/PlayCommand.h"

#include <fmt/format.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "app/Durations.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/GameScene.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiReach.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/world/WorldSnapshot.h"
#include "presentation/camera/CameraScreenLine.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/screen/DeviceScreenLine.h"

namespace app {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kDt = 1.0f / kFramesPerSecond;
constexpr double kAfterTap = 0.5;
// The longest the boot scene may take to hand over to the game scene.
constexpr double kBootLimitSeconds = 60;

std::filesystem::path ContentDir() {
  return std::filesystem::path(KINGDOM_SOURCE_DIR) / "content";
}

eng::RuntimePlatform ParsePlatform(const std::string& p) {
  if (p == "ios") return eng::RuntimePlatform::Ios;
  if (p == "desktop") return eng::RuntimePlatform::Desktop;
  return eng::RuntimePlatform::Android;
}

// The device language that picks the game's language of this code on first launch.
std::string LanguageName(const std::string& code) {
  const LanguageInfo* l = LanguageByCode(code);
  return l ? std::string(l->deviceLanguage) : code;
}

// --lang takes the codes of the game's language files ("en", "pt-BR", "zh-CN", ...).
CLI::Validator LanguageCode() {
  return CLI::Validator(
      [](std::string& code) {
        if (LanguageByCode(code)) return std::string();
        std::string valid;
        for (const LanguageInfo& l : kLanguages) valid += (valid.empty() ? "" : ", ") + std::string(l.code);
        return fmt::format("unknown language \"{}\"; the languages are {}", code, valid);
      },
      "CODE");
}

// The store catalogue of the local store: content/store/Products.json, a list
// of {"id", "price", "currency", "priceText"}; none when the file is missing.
std::vector<eng::LocalProduct> LoadCatalogue() {
  std::vector<eng::LocalProduct> out;
  std::ifstream in(ContentDir() / "store" / "Products.json");
  if (!in) return out;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_array()) {
    eng::Log::Warning("content/store/Products.json is not a list of products; the store is empty.");
    return out;
  }
  for (const auto& p : j) {
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) continue;
    eng::LocalProduct lp;
    lp.id = p["id"].get<std::string>();
    if (p.contains("price") && p["price"].is_number()) lp.price = p["price"].get<double>();
    if (p.contains("currency") && p["currency"].is_string()) lp.currency = p["currency"].get<std::string>();
    if (p.contains("priceText") && p["priceText"].is_string())
      lp.priceText = p["priceText"].get<std::string>();
    out.push_back(std::move(lp));
  }
  return out;
}

// The remote key of the A/B value, as the shipped settings asset names it.
std::string AbKey() {
  GameSettingsSO settings;
  const auto text = eng::Files::ReadAll(ContentDir() / "resources" / "GameSettings.json");
  if (text && GameSettingsSO::ReadFromJson(*text, settings) && settings.AB_Key) return *settings.AB_Key;
  return "AB_Key";
}

// --fresh: removes what the game wrote in the data folder (saves, key-value
// file, analytics); nothing else, and nothing in sub-folders.
void ClearSaves(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const auto ext = e.path().extension().string();
    if (e.is_regular_file(ec) && (ext == ".yarv" || ext == ".json" || ext == ".jsonl" || ext == ".tmp"))
      std::filesystem::remove(e.path(), ec);
  }
}

// Keeps the log entries so the session can show what is new since the last command.
class SessionLog : public eng::LogSink {
 public:
  void Write(const eng::LogEntry& e) override { entries.push_back(e); }
  std::vector<eng::LogEntry> entries;
  std::size_t shown = 0;
};

std::string ParamsJson(const eng::SdkParams& params) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [k, v] : params) {
    std::visit([&](const auto& x) { j[k] = x; }, v);
  }
  return j.dump();
}

class PlaySession {
 public:
  PlaySession(const PlayOptions& opt, std::ostream& out) : out_(out) {
    eng::Log::AddSink(&log_);
    eng::EngineConfig cfg;
    cfg.dataDir = opt.dataDir;
    cfg.contentDir = ContentDir();
    cfg.seed = opt.seed;
    // The wall clock moves with the frames only: time passes through commands.
    cfg.manualWallClock = true;
    cfg.wallFollowsFrames = true;
    cfg.wallStart = eng::WallClock().UtcNow();
    if (opt.fresh) ClearSaves(cfg.dataDir);
    cfg.device.platform = ParsePlatform(opt.platform);
    if (!opt.lang.empty()) cfg.device.systemLanguage = LanguageName(opt.lang);
    engine_ = std::make_unique<eng::Engine>(cfg);
    auto& dev = engine_->Device();
    dev.App().targetFrameRate = kFramesPerSecond;
    dev.Sdks().ConfigureForPlay(LoadCatalogue());
    if (opt.ab >= 0) dev.Sdks().Publisher().Script().remoteInts[AbKey()] = opt.ab;
    if (opt.memoryMb > 0) dev.System().memoryMb = opt.memoryMb;
    if (opt.safeArea.size() == 4)
      dev.Screen().safeArea = eng::Rect(opt.safeArea[0], opt.safeArea[1], opt.safeArea[2], opt.safeArea[3]);
    dev.App().SetUrlObserver([this](const std::string& url) { out_ << "opened: " << url << "\n"; });
    analytics_.open(std::filesystem::path(opt.dataDir) / "analytics.jsonl", std::ios::app);
    dev.Sdks().Publisher().Log().SetEventObserver(
        [this](const eng::SdkEvent& e) { WriteEvent("publisher", e); });
    dev.Sdks().Analytics().Log().SetEventObserver(
        [this](const eng::SdkEvent& e) { WriteEvent("analytics", e); });

    StartFromBoot(engine_->Scenes());
  }

  ~PlaySession() {
    if (engine_ && !engine_->HasQuit()) engine_->Quit();
    engine_.reset();
    eng::Log::RemoveSink(&log_);
  }

  bool Done() const { return engine_->HasQuit() || engine_->QuitRequested(); }
  long FrameCount() const { return engine_->Clock().FrameCount(); }
  double SimulatedSeconds() const { return engine_->Clock().UnscaledNow(); }

  void PrintScreen() {
    snapshot_ = eng::UiSnapshot::Take(engine_->Scenes());
    out_ << fmt::format("-- frame {} time {:.2f}s\n", engine_->Clock().FrameCount(),
                        engine_->Clock().UnscaledNow());
    if (const GameStateManager* states = GameStateManager::Instance())
      out_ << "state " << GameStateFactory::Name(states->GetCurrentGameState()) << "\n";
    out_ << CameraScreenLine();
    out_ << snapshot_.text;
    world_ = eng::WorldSnapshot::Take();
    out_ << world_.text;
    for (; log_.shown < log_.entries.size(); ++log_.shown) {
      const auto& e = log_.entries[log_.shown];
      if (e.level >= eng::LogLevel::Warning)
        out_ << "[" << eng::LogLevelName(e.level) << "] " << e.message << "\n";
    }
  }

  // Runs one command line; prints the screen after it unless it only printed.
  void Execute(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd.empty() || cmd[0] == '#') return;
    out_ << "> " << line << "\n";
    if (cmd == "screen") return PrintScreen();
    if (cmd == "log") return PrintLog();
    if (cmd == "events") return PrintEvents();
    if (cmd == "device") return void(out_ << DeviceScreenLine());
    if (cmd == "sounds") return PrintSounds();
    if (!Command(cmd, in)) return;
    if (!Done()) PrintScreen();
  }

 private:
  // The game starts in the boot scene; the session begins once the boot has
  // handed over to the game scene, whose first frame has then run (the
  // splash screen is not played).
  void StartFromBoot(eng::SceneManager& scenes) {
    RegisterScenes(scenes);
    scenes.LoadScene(kBootSceneBuildIndex);
    const long limit = DurationFrames(kBootLimitSeconds, kFramesPerSecond);
    for (long i = 0; i < limit && !Done() && !InGameScene(); ++i) engine_->Step(kDt);
    if (!InGameScene())
      eng::Log::Error("The boot scene did not hand over to the game scene within " +
                      std::to_string(static_cast<int>(kBootLimitSeconds)) + " s");
  }
  bool InGameScene() { return engine_->Scenes().ActiveScene().Name() == kGameSceneName; }

  void Frames(long n) {
    for (long i = 0; i < n && !Done(); ++i) engine_->Step(kDt);
  }
  void Seconds(double s) { Frames(DurationFrames(s, kFramesPerSecond)); }
  // The seconds argument of wait and hold; nullopt (error line printed) when
  // it is missing or not a duration the game accepts.
  std::optional<double> SecondsArg(std::istream& in) {
    std::string token, why;
    if (!(in >> token)) {
      Error("expected seconds");
      return std::nullopt;
    }
    auto s = ParseDuration(token, why);
    if (!s) Error(why);
    return s;
  }
  eng::InputFeed& Feed() { return engine_->Device().Feed(); }

  void Error(const std::string& text) { out_ << "error: " << text << "\n"; }

  // A widget's number, or its caption in double quotes (which may hold spaces).
  static std::string WidgetToken(std::istream& in) {
    std::string token;
    in >> token;
    if (token.empty() || token[0] != '"') return token;
    while (token.size() < 2 || token.back() != '"') {
      const int c = in.get();
      if (c == EOF) break;
      token += static_cast<char>(c);
    }
    return token;
  }

  // The number of the first widget on screen that shows the caption; 0 when none does.
  int NumberOfCaption(const std::string& caption) const {
    for (std::size_t i = 0; i < snapshot_.widgets.size(); ++i)
      if (const eng::Selectable* w = snapshot_.widgets[i].Get(); w && eng::WidgetCaption(*w) == caption)
        return static_cast<int>(i) + 1;
    return 0;
  }

  template <class W>
  W* WidgetArg(std::istream& in, const char* kind) {
    const std::string token = WidgetToken(in);
    int n = 0;
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
      n = NumberOfCaption(token.substr(1, token.size() - 2));
      if (n == 0) {
        Error(fmt::format("no widget on screen shows {}", token));
        return nullptr;
      }
    } else {
      try {
        n = std::stoi(token);
      } catch (...) {
        Error(fmt::format("expected a widget number or a caption in quotes, got \"{}\"", token));
        return nullptr;
      }
    }
    eng::Selectable* s = snapshot_.Widget(n);
    W* w = dynamic_cast<W*>(s);
    if (!w) {
      Error(fmt::format("[{}] is not a {} on screen", n, kind));
      return nullptr;
    }
    std::string why;
    if (!eng::CanReach(*w, &why)) {
      Error(fmt::format("cannot reach [{}]: {}", n, why));
      return nullptr;
    }
    return w;
  }

  void Tap(eng::Vec2 p) {
    Feed().PointerDown(p);
    Frames(1);
    Feed().PointerUp(p);
    Frames(1);
  }

  // False when the command was refused (nothing ran).
  bool Command(const std::string& cmd, std::istream& in) {
    if (cmd == "tap") {
      const std::string token = WidgetToken(in);
      if (!token.empty() && token[0] == 'w') {
        const eng::WorldTarget* target = world_.Target(token);
        if (!target) {
          Error(fmt::format("{} is not a world object on screen", token));
          return false;
        }
        Tap(target->screenPoint);
        Seconds(kAfterTap);
        return true;
      }
      std::istringstream arg(token);
      auto* w = WidgetArg<eng::Selectable>(arg, "widget");
      if (!w) return false;
      Tap(eng::ScreenCenterOf(w->Owner()));
      Seconds(kAfterTap);
      return true;
    }
    if (cmd == "hold") {
      auto* w = WidgetArg<eng::Selectable>(in, "widget");
      if (!w) return false;
      const std::optional<double> s = SecondsArg(in);
      if (!s) return false;
      const eng::Vec2 p = eng::ScreenCenterOf(w->Owner());
      Feed().PointerDown(p);
      Frames(1);
      Seconds(*s);
      Feed().PointerUp(p);
      Frames(1);
      return true;
    }
    if (cmd == "slide") {
      auto* w = WidgetArg<eng::Slider>(in, "slider");
      float v = 0;
      if (!w || !(in >> v)) return w ? (Error("expected a value"), false) : false;
      const eng::Vec2 from = w->ScreenPointFor(w->Value()), to = w->ScreenPointFor(v);
      if (eng::Vec2::Distance(from, to) < eng::EventSystem::Current().dragThreshold) {
        Tap(to);
      } else {
        Feed().PointerDown(from);
        Frames(1);
        Feed().PointerMove(to);
        Frames(1);
        Feed().PointerUp(to);
        Frames(1);
      }
      return true;
    }
    if (cmd == "type") {
      auto* w = WidgetArg<eng::InputField>(in, "input field");
      if (!w) return false;
      std::string text;
      std::getline(in >> std::ws, text);
      Tap(eng::ScreenCenterOf(w->Owner()));
      auto keyboard = engine_->Device().Keyboard().Active();
      if (!keyboard) {
        Error("no keyboard opened");
        return true;
      }
      for (int i = eng::Utf8Length(keyboard.Text()); i > 0; --i) Feed().KeyboardBackspace();
      Feed().KeyboardType(text);
      Feed().KeyboardSubmit();
      Frames(1);
      return true;
    }
    if (cmd == "choose") {
      auto* w = WidgetArg<eng::Dropdown>(in, "dropdown");
      int i = 0;
      if (!w || !(in >> i)) return w ? (Error("expected an option index"), false) : false;
      if (!w->IsExpanded()) Tap(eng::ScreenCenterOf(w->Owner()));
      auto items = w->Items();
      if (i < 0 || i >= static_cast<int>(items.size())) {
        Error(fmt::format("the dropdown has no option {}", i));
        return true;
      }
      Tap(eng::ScreenCenterOf(items[i]->Owner()));
      Seconds(kAfterTap);
      return true;
    }
    if (cmd == "drag") {
      float x1, y1, x2, y2;
      if (!(in >> x1 >> y1 >> x2 >> y2)) return Error("expected X1 Y1 X2 Y2"), false;
      Feed().PointerDown({x1, y1});
      Frames(1);
      for (int i = 1; i <= 4; ++i) {
        Feed().PointerMove(eng::Vec2::Lerp({x1, y1}, {x2, y2}, i / 4.0f));
        Frames(1);
      }
      Feed().PointerUp({x2, y2});
      Frames(1);
      return true;
    }
    if (cmd == "doubletap") {
      std::string first;
      in >> first;
      eng::Vec2 at;
      if (!first.empty() && first[0] == 'w') {
        const eng::WorldTarget* target = world_.Target(first);
        if (!target) return Error(fmt::format("{} is not a world object on screen", first)), false;
        at = target->screenPoint;
      } else {
        std::istringstream xy(first);
        float y = 0;
        if (!(xy >> at.x) || !(in >> y)) return Error("expected X Y or wN"), false;
        at.y = y;
      }
      Tap(at);
      Tap(at);
      Seconds(kAfterTap);
      return true;
    }
    if (cmd == "safearea") {
      float x, y, w, h;
      if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return Error("expected X Y W H (pixels)"), false;
      engine_->Device().Screen().safeArea = eng::Rect(x, y, w, h);
      Frames(1);
      return true;
    }
    if (cmd == "wait") {
      const std::optional<double> s = SecondsArg(in);
      if (!s) return false;
      Seconds(*s);
      return true;
    }
    if (cmd == "state") {
      // Until the view bar is on screen: the view switch its buttons make
      // (the state machine's guards apply).
      std::string name;
      in >> name;
      auto* states = GameStateManager::Instance();
      for (int v = 0; states && v <= static_cast<int>(GameStates::ROLL_DICE); ++v) {
        const auto state = static_cast<GameStates>(v);
        if (name != GameStateFactory::Name(state)) continue;
        states->ChangeState(state);
        Seconds(kAfterTap);
        return true;
      }
      Error(fmt::format("no game state \"{}\"", name));
      return false;
    }
    if (cmd == "pause" || cmd == "resume") {
      engine_->Device().App().SetPaused(cmd == "pause");
      Frames(1);
      return true;
    }
    if (cmd == "quit") {
      engine_->Device().App().Quit();
      Frames(1);
      out_ << "quit\n";
      return true;
    }
    Error(
        fmt::format("unknown command \"{}\" (tap, hold, slide, type, choose, drag, doubletap, safearea, "
                    "wait, state, screen, "
                    "log, events, sounds, device, pause, resume, quit)",
                    cmd));
    return false;
  }

  void PrintLog() {
    for (const auto& e : log_.entries)
      out_ << fmt::format("{:>6} [{}] {}\n", e.frame, eng::LogLevelName(e.level), e.message);
    log_.shown = log_.entries.size();
  }

  // The sounds played since the last call.
  void PrintSounds() {
    const auto& entries = engine_->Device().Audio().Entries();
    for (; soundsShown_ < entries.size(); ++soundsShown_) {
      const auto& e = entries[soundsShown_];
      out_ << fmt::format("{:>6} {} {}\n", e.frame, e.action, e.clip.empty() ? e.source : e.clip);
    }
  }

  void PrintEvents() {
    auto& sdks = engine_->Device().Sdks();
    for (const auto& e : sdks.Publisher().Log().Events())
      out_ << fmt::format("{:>6} publisher {} {}\n", e.at.frame, e.name, ParamsJson(e.params));
    for (const auto& e : sdks.Analytics().Log().Events())
      out_ << fmt::format("{:>6} analytics {} {}\n", e.at.frame, e.name, e.paramText);
  }

  void WriteEvent(const char* sdk, const eng::SdkEvent& e) {
    if (!analytics_) return;
    nlohmann::ordered_json j;
    j["sdk"] = sdk;
    j["frame"] = e.at.frame;
    j["time"] = e.at.unscaledTime;
    j["name"] = e.name;
    if (std::string(sdk) == "publisher")
      j["params"] = nlohmann::ordered_json::parse(ParamsJson(e.params));
    else
      j["params"] = e.paramText;
    analytics_ << j.dump() << "\n";
    analytics_.flush();
  }

  std::ostream& out_;
  SessionLog log_;
  std::unique_ptr<eng::Engine> engine_;
  eng::UiSnapshot snapshot_;
  eng::WorldSnapshot world_;
  std::ofstream analytics_;
  std::size_t soundsShown_ = 0;
};

}  // namespace

int RunPlayScript(const PlayOptions& options, std::istream& in, std::ostream& out, bool batch) {
  eng::Log::ResetCounters();
  const auto wallStart = std::chrono::steady_clock::now();
  long frames = 0;
  double simulated = 0;
  try {
    PlaySession session(options, out);
    session.PrintScreen();
    std::string line;
    while (!session.Done() && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      session.Execute(line);
      out.flush();
    }
    frames = session.FrameCount();
    simulated = session.SimulatedSeconds();
  } catch (const std::exception& e) {
    eng::Log::Exception(std::string("Play aborted: ") + e.what());
    out << "[Exception] Play aborted: " << e.what() << "\n";
  }
  const int errors = eng::Log::ErrorCount();
  if (!batch) return 0;
  // Batch runs end with the summary line of `run`; only here does wall time appear.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out << fmt::format("frames={} simulated={:.2f}s wall={:.3f}s fps={:.0f} errors={}\n", frames, simulated,
                     wall, wall > 0 ? static_cast<double>(frames) / wall : 0.0, errors);
  return errors > 0 ? 1 : 0;
}

Command AddPlayCommand(CLI::App& root) {
  auto opt = std::make_shared<PlayOptions>();
  CLI::App* sub =
      root.add_subcommand("play", "Play in the terminal, one command at a time (reads standard input)");
  sub->add_option("--data", opt->dataDir, "Persistent data folder (default ./save)");
  sub->add_option("--seed", opt->seed, "Seed of every random generator");
  sub->add_option("--platform", opt->platform, "android, ios or desktop")
      ->check(CLI::IsMember({"android", "ios", "desktop"}));
  sub->add_option("--lang", opt->lang,
                  "Device language: a code of the game's language files (en, pt-BR, ...)")
      ->check(LanguageCode());
  sub->add_flag("--fresh", opt->fresh, "Start a new game: remove the saves in the data folder first");
  sub->add_option("--ab", opt->ab, "The remote A/B value the publisher's SDK reports")
      ->check(CLI::Range(0, 2));
  sub->add_option("--memory", opt->memoryMb, "The device's memory in MB (default 4096)")
      ->check(CLI::Range(1, 1 << 20));
  sub->add_option("--safe-area", opt->safeArea, "The screen's safe area X,Y,W,H in pixels (default: all)")
      ->delimiter(',')
      ->expected(4);
  return Command{sub, [opt] { return RunPlayScript(*opt, std::cin, std::cout, false); }};
}

}  // namespace app
