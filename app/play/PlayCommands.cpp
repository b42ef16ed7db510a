#include "app/play/PlayCommands.h"

#include <fmt/format.h>

#include <istream>
#include <optional>
#include <sstream>

#include "app/play/PlaySession.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/world/WorldSnapshot.h"

namespace app {
namespace {

// After a tap or a choice, half a second passes so that what it opened shows.
constexpr double kAfterTap = 0.5;

bool Tap(PlaySession& s, std::istream& in) {
  std::string token;
  in >> token;
  if (!token.empty() && token[0] == 'w') {
    const eng::WorldTarget* target = s.World().Target(token);
    if (!target) {
      s.Error(fmt::format("{} is not a world object on screen", token));
      return false;
    }
    s.Gestures().TapAt(target->screenPoint);
    s.Seconds(kAfterTap);
    return true;
  }
  std::istringstream number(token);
  auto* w = s.WidgetArg<eng::Selectable>(number, "widget");
  if (!w || !s.Report(s.Gestures().Tap(*w))) return false;
  s.Seconds(kAfterTap);
  return true;
}

bool Hold(PlaySession& s, std::istream& in) {
  auto* w = s.WidgetArg<eng::Selectable>(in, "widget");
  if (!w) return false;
  const std::optional<double> seconds = s.SecondsArg(in);
  if (!seconds) return false;
  return s.Report(s.Gestures().Hold(*w, *seconds));
}

bool Slide(PlaySession& s, std::istream& in) {
  auto* w = s.WidgetArg<eng::Slider>(in, "slider");
  if (!w) return false;
  float value = 0;
  if (!(in >> value)) {
    s.Error("expected a value");
    return false;
  }
  return s.Report(s.Gestures().Slide(*w, value));
}

bool Type(PlaySession& s, std::istream& in) {
  auto* w = s.WidgetArg<eng::InputField>(in, "input field");
  if (!w) return false;
  std::string text;
  std::getline(in >> std::ws, text);
  const eng::GestureResult r = s.Gestures().Type(*w, text);
  s.Report(r);
  return r.acted;
}

bool Choose(PlaySession& s, std::istream& in) {
  auto* w = s.WidgetArg<eng::Dropdown>(in, "dropdown");
  if (!w) return false;
  int index = 0;
  if (!(in >> index)) {
    s.Error("expected an option index");
    return false;
  }
  const eng::GestureResult r = s.Gestures().Choose(*w, index);
  if (s.Report(r)) s.Seconds(kAfterTap);
  return r.acted;
}

bool Drag(PlaySession& s, std::istream& in) {
  float x1, y1, x2, y2;
  if (!(in >> x1 >> y1 >> x2 >> y2)) {
    s.Error("expected X1 Y1 X2 Y2");
    return false;
  }
  s.Gestures().Drag({x1, y1}, {x2, y2});
  return true;
}

bool Wait(PlaySession& s, std::istream& in) {
  const std::optional<double> seconds = s.SecondsArg(in);
  if (!seconds) return false;
  s.Seconds(*seconds);
  return true;
}

bool Screen(PlaySession& s, std::istream&) {
  s.PrintScreen();
  return true;
}

bool Log(PlaySession& s, std::istream&) {
  for (const auto& e : s.LogEntries())
    s.Out() << fmt::format("{:>6} [{}] {}\n", e.frame, eng::LogLevelName(e.level), e.message);
  s.LogShown() = s.LogEntries().size();
  return true;
}

bool Events(PlaySession& s, std::istream&) {
  auto& sdks = s.Engine().Device().Sdks();
  for (const auto& e : sdks.Publisher().Log().Events())
    s.Out() << fmt::format("{:>6} publisher {} {}\n", e.at.frame, e.name, SdkParamsJson(e.params));
  for (const auto& e : sdks.Analytics().Log().Events())
    s.Out() << fmt::format("{:>6} analytics {} {}\n", e.at.frame, e.name, e.paramText);
  return true;
}

bool Pause(PlaySession& s, std::istream&) {
  s.Engine().Device().App().SetPaused(true);
  s.Frames().Frames(1);
  return true;
}

bool Resume(PlaySession& s, std::istream&) {
  s.Engine().Device().App().SetPaused(false);
  s.Frames().Frames(1);
  return true;
}

bool Quit(PlaySession& s, std::istream&) {
  s.Engine().Device().App().Quit();
  s.Frames().Frames(1);
  s.Out() << "quit\n";
  return true;
}

}  // namespace

const std::vector<PlayCommand>& PlayCommands() {
  static const std::vector<PlayCommand> commands = {
      {"tap", "N", "tap widget N (wN: world object N), then half a second passes", false, Tap},
      {"hold", "N S", "press widget N for S seconds", false, Hold},
      {"slide", "N V", "drag slider N to the value V", false, Slide},
      {"type", "N TEXT", "tap input field N, replace its text with TEXT and submit", false, Type},
      {"choose", "N I", "open dropdown N and tap its option I, then half a second passes", false, Choose},
      {"drag", "X1 Y1 X2 Y2", "drag from one screen point (pixels, origin bottom-left) to another", false,
       Drag},
      {"wait", "S", "let S seconds pass", false, Wait},
      {"screen", "", "print the screen again", true, Screen},
      {"log", "", "print the whole log", true, Log},
      {"events", "", "print the analytics events sent so far", true, Events},
      {"pause", "", "send the game to the background", false, Pause},
      {"resume", "", "bring it back", false, Resume},
      {"quit", "", "quit the game (it saves)", false, Quit},
  };
  return commands;
}

const PlayCommand* FindPlayCommand(const std::string& name) {
  for (const PlayCommand& c : PlayCommands())
    if (name == c.name) return &c;
  return nullptr;
}

std::string PlayCommandNames() {
  std::string out;
  for (const PlayCommand& c : PlayCommands()) out += (out.empty() ? "" : ", ") + std::string(c.name);
  return out;
}

}  // namespace app
