/*
 * Carries out the play mode's text commands: one table pairs each name with its argument pattern,
 * help text and handler. The reader has checked the arguments by then, and the handlers turn them
 * into gestures, frames or printed lists through the PlaySession they are given. A handler's
 * result decides whether the screen may follow, while PlaySession::Execute judges success by the
 * errors printed, so a refusal has to go through the session's Error or Report. How far the log
 * and the sounds have been listed is kept in the session.
 */
#include "app/play/PlayCommands.h"

#include <fmt/format.h>

#include <ostream>

#include "app/play/PlaySession.h"
#include "core/state/GameStateFactory.h"
#include "core/state/GameStateManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Screen.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/world/WorldSnapshot.h"
#include "presentation/screen/DeviceScreenLine.h"

namespace app {
namespace {

// After a tap or a choice, half a second passes so that what it opened shows.
constexpr double kAfterTap = 0.5;

// A world object is tapped at its screen point, a widget through a gesture that can be refused.
// The half second is added only after a tap that went through.
bool Tap(PlaySession& s, const CommandArgs& a) {
  if (IsWorldTarget(a[0])) {
    // Looked up in the world snapshot of the last printed screen, so w2 means the object that
    // screen called w2.
    const eng::WorldTarget* target = s.World().Target(a[0].text);
    if (!target) {
      s.Error(fmt::format("{} is not a world object on screen", a[0].text));
      return false;
    }
    s.Gestures().TapAt(target->screenPoint);
    s.Seconds(kAfterTap);
    return true;
  }
  auto* w = s.WidgetArg<eng::Selectable>(a[0], "widget");
  if (!w || !s.Report(s.Gestures().Tap(*w))) return false;
  s.Seconds(kAfterTap);
  return true;
}

// When WidgetArg gives null it has already printed why, so the && ends here without a second
// message.
bool Hold(PlaySession& s, const CommandArgs& a) {
  auto* w = s.WidgetArg<eng::Selectable>(a[0], "widget");
  return w && s.Report(s.Gestures().Hold(*w, a[1].number));
}

bool Slide(PlaySession& s, const CommandArgs& a) {
  auto* w = s.WidgetArg<eng::Slider>(a[0], "slider");
  return w && s.Report(s.Gestures().Slide(*w, static_cast<float>(a[1].number)));
}

// A gesture may have acted on the game and still not have finished. Report then prints the error,
// but the result is `acted`, so the changed screen is printed all the same.
bool Type(PlaySession& s, const CommandArgs& a) {
  auto* w = s.WidgetArg<eng::InputField>(a[0], "input field");
  if (!w) return false;
  const eng::GestureResult r = s.Gestures().Type(*w, a[1].text);
  s.Report(r);
  return r.acted;
}

// As with Type, the result is whether the gesture acted, not whether it finished; the half second
// passes only when it finished.
bool Choose(PlaySession& s, const CommandArgs& a) {
  auto* w = s.WidgetArg<eng::Dropdown>(a[0], "dropdown");
  if (!w) return false;
  const eng::GestureResult r = s.Gestures().Choose(*w, static_cast<int>(a[1].number));
  if (s.Report(r)) s.Seconds(kAfterTap);
  return r.acted;
}

eng::Vec2 Point(const CommandArg& x, const CommandArg& y) {
  return {static_cast<float>(x.number), static_cast<float>(y.number)};
}

// The four numbers are two points: "drag 100 200 300 200" goes from (100, 200) to (300, 200).
bool Drag(PlaySession& s, const CommandArgs& a) {
  s.Gestures().Drag(Point(a[0], a[1]), Point(a[2], a[3]));
  return true;
}

// Two quick taps at a screen point or on a world object.
bool DoubleTap(PlaySession& s, const CommandArgs& a) {
  eng::Vec2 at;
  // With wN the one word stands for both X and Y, so a[1] must not be read in this branch.
  if (IsWorldTarget(a[0])) {
    const eng::WorldTarget* target = s.World().Target(a[0].text);
    if (!target) {
      s.Error(fmt::format("{} is not a world object on screen", a[0].text));
      return false;
    }
    at = target->screenPoint;
  } else {
    at = Point(a[0], a[1]);
  }
  // The wait comes after the second tap; between the two it would keep them from being quick.
  s.Gestures().TapAt(at);
  s.Gestures().TapAt(at);
  s.Seconds(kAfterTap);
  return true;
}

// The device's safe area changes, as when it is turned.
bool SafeArea(PlaySession& s, const CommandArgs& a) {
  // Set directly on the device's screen; the frame run after it lets the game step once with the
  // new area before the screen is printed.
  s.Engine().Device().Screen().safeArea =
      eng::Rect(static_cast<float>(a[0].number), static_cast<float>(a[1].number),
                static_cast<float>(a[2].number), static_cast<float>(a[3].number));
  s.Frames().Frames(1);
  return true;
}

bool Wait(PlaySession& s, const CommandArgs& a) {
  s.Seconds(a[0].number);
  return true;
}

// Until the view bar is on screen: the view switch its buttons make (the
// state machine's guards apply).
bool State(PlaySession& s, const CommandArgs& a) {
  const std::string& name = a[0].text;
  auto* states = GameStateManager::Instance();
  // Tries the enum values from 0 up to and including ROLL_DICE until one has the given name, so a
  // state placed after ROLL_DICE could not be reached from here. Without a state manager the loop
  // does not start and the name is refused.
  for (int v = 0; states && v <= static_cast<int>(GameStates::ROLL_DICE); ++v) {
    const auto state = static_cast<GameStates>(v);
    if (name != GameStateFactory::Name(state)) continue;
    states->ChangeState(state);
    s.Seconds(kAfterTap);
    return true;
  }
  s.Error(fmt::format("no game state \"{}\"", name));
  return false;
}

// The table marks this command as printsOnly, which keeps Execute from printing the screen a
// second time.
bool Screen(PlaySession& s, const CommandArgs&) {
  s.PrintScreen();
  return true;
}

// "(N earlier WHAT are no longer kept)" when the history has dropped its oldest.
template <class T>
void Dropped(PlaySession& s, const eng::History<T>& history, const char* what) {
  // First() is the running index of the oldest entry kept, and so also the number dropped: 12
  // means that entries 0 to 11 are gone.
  if (history.First() > 0)
    s.Out() << fmt::format("({} earlier {} are no longer kept)\n", history.First(), what);
}

bool Log(PlaySession& s, const CommandArgs&) {
  Dropped(s, s.LogEntries(), "log entries");
  for (const auto& e : s.LogEntries())
    s.Out() << fmt::format("{:>6} [{}] {}\n", e.frame, eng::LogLevelName(e.level), e.message);
  // Moves the index that the screen's warnings section also uses, so warnings listed here are not
  // repeated on the next screen.
  s.LogShown() = s.LogEntries().Total();
  return true;
}

// Keeps no place between calls: each call lists all that the histories still hold, the publisher's
// events first, then the analytics events, then the progressions. The order is therefore by
// source, and the frame number tells when each one happened.
bool Events(PlaySession& s, const CommandArgs&) {
  auto& sdks = s.Engine().Device().Sdks();
  Dropped(s, sdks.Publisher().Log().Events(), "publisher events");
  Dropped(s, sdks.Analytics().Log().Events(), "analytics events");
  for (const auto& e : sdks.Publisher().Log().Events())
    s.Out() << fmt::format("{:>6} publisher {} {}\n", e.at.frame, e.name, SdkParamsJson(e.params));
  for (const auto& e : sdks.Analytics().Log().Events())
    s.Out() << fmt::format("{:>6} analytics {} {}\n", e.at.frame, e.name, e.paramText);
  // Level progressions (started, completed, failed) go out as their own call.
  for (const auto& c : sdks.Analytics().Log().Calls("ProgressionEvent")) {
    // The line below needs args 0 to 2; a call with fewer is passed over.
    if (c.args.size() < 3) continue;
    const std::string& v = c.args[0];
    // A status other than 0, 1 or 2 is printed as it came.
    const std::string status = v == "0" ? "started" : v == "1" ? "completed" : v == "2" ? "failed" : v;
    s.Out() << fmt::format("{:>6} analytics progression {} {} {}\n", c.at.frame, status, c.args[1],
                           c.args[2]);
  }
  return true;
}

// The sounds played since the last call.
bool Sounds(PlaySession& s, const CommandArgs&) {
  const auto& entries = s.Engine().Device().Audio().Entries();
  // A reference, so advancing it moves the session's own index and the next call goes on from
  // there.
  std::size_t& shown = s.SoundsShown();
  // Entries can be dropped before they were listed. With shown 5, First() 8 and Total() 10, three
  // sounds are reported as gone, entries 8 and 9 are listed, and shown ends at 10.
  if (shown < entries.First()) {
    s.Out() << fmt::format("({} sounds are no longer kept)\n", entries.First() - shown);
    shown = entries.First();
  }
  for (; shown < entries.Total(); ++shown) {
    const auto& e = entries.At(shown);
    // An entry without a clip name is listed by its source instead.
    s.Out() << fmt::format("{:>6} {} {}\n", e.frame, e.action, e.clip.empty() ? e.source : e.clip);
  }
  return true;
}

bool Device(PlaySession& s, const CommandArgs&) {
  s.Out() << DeviceScreenLine();
  return true;
}

// One frame runs after the flag is set, so the game has stepped once as paused before the screen
// is printed.
bool Pause(PlaySession& s, const CommandArgs&) {
  s.Engine().Device().App().SetPaused(true);
  s.Frames().Frames(1);
  return true;
}

bool Resume(PlaySession& s, const CommandArgs&) {
  s.Engine().Device().App().SetPaused(false);
  s.Frames().Frames(1);
  return true;
}

// The frame after the request gives the engine a step in which to act on it. Execute prints no
// screen once Done() is true.
bool Quit(PlaySession& s, const CommandArgs&) {
  s.Engine().Device().App().Quit();
  s.Frames().Frames(1);
  s.Out() << "quit\n";
  return true;
}

}  // namespace

// Built on the first call and not changed afterwards, so pointers to its rows stay valid for the
// rest of the run; FindPlayCommand hands them out. The last value of a row, worldTargets, is false
// where it is left out.
const std::vector<PlayCommand>& PlayCommands() {
  static const std::vector<PlayCommand> commands = {
      {"tap", "N",
       "tap widget N (\"CAPTION\": the first widget showing it; wN: world object N), then half a second "
       "passes",
       false, Tap, true},
      {"hold", "N S", "press widget N for S seconds", false, Hold},
      {"slide", "N V", "drag slider N to the value V", false, Slide},
      {"type", "N TEXT", "tap input field N, replace its text with TEXT and submit", false, Type},
      {"choose", "N I", "open dropdown N and tap its option I, then half a second passes", false, Choose},
      {"drag", "X1 Y1 X2 Y2", "drag from one screen point (pixels, origin bottom-left) to another", false,
       Drag},
      {"doubletap", "X Y",
       "two quick taps at a screen point (doubletap wN: on world object N), then half a second passes", false,
       DoubleTap, true},
      {"safearea", "X Y W H", "change the device's safe area (pixels), as when it is turned", false,
       SafeArea},
      {"wait", "S", "let S seconds pass", false, Wait},
      {"state", "NAME", "switch to the game state NAME through the state machine, then half a second passes",
       false, State},
      {"screen", "", "print the screen again", true, Screen},
      {"log", "", "print the whole log", true, Log},
      {"events", "", "print the analytics events sent so far", true, Events},
      {"sounds", "", "print the sounds played since the last call", true, Sounds},
      {"device", "", "print the device, its quality tier, light look and safe area", true, Device},
      {"pause", "", "send the game to the background", false, Pause},
      {"resume", "", "bring it back", false, Resume},
      {"quit", "", "quit the game (it saves)", false, Quit},
  };
  return commands;
}

// The match is exact, upper and lower case included. The pointer refers to the table's own row and
// is not the caller's to delete.
const PlayCommand* FindPlayCommand(const std::string& name) {
  for (const PlayCommand& c : PlayCommands())
    if (name == c.name) return &c;
  return nullptr;
}

std::string PlayCommandNames() {
  std::string out;
  // The std::string is needed: without it the + would have two plain char pointers to add.
  for (const PlayCommand& c : PlayCommands()) out += (out.empty() ? "" : ", ") + std::string(c.name);
  return out;
}

}  // namespace app
