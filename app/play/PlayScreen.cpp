// The screen the play mode prints after each command, section by section.
#include <fmt/format.h>

#include <ostream>

#include "app/play/PlayCommands.h"
#include "app/play/PlaySession.h"
#include "core/state/GameStateFactory.h"
#include "core/state/GameStateManager.h"
#include "engine/time/FrameClock.h"
#include "presentation/camera/CameraScreenLine.h"

namespace app {
namespace {

void Frame(PlaySession& s, std::ostream& out) {
  out << fmt::format("-- frame {} time {:.2f}s\n", s.Engine().Clock().FrameCount(),
                     s.Engine().Clock().UnscaledNow());
}

void State(PlaySession&, std::ostream& out) {
  if (const GameStateManager* states = GameStateManager::Instance())
    out << "state " << GameStateFactory::Name(states->GetCurrentGameState()) << "\n";
}

// Where the camera rig stands and its zoom.
void Camera(PlaySession&, std::ostream& out) {
  out << CameraScreenLine();
}

// Canvases, labels and the numbered widgets that the commands address.
void Interface(PlaySession& s, std::ostream& out) {
  out << s.Snapshot().text;
}

// The world objects in view that take taps, w1, w2, ...
void World(PlaySession& s, std::ostream& out) {
  out << s.World().text;
}

// Warnings and errors logged since the last screen.
void NewWarnings(PlaySession& s, std::ostream& out) {
  const auto& entries = s.LogEntries();
  std::size_t& shown = s.LogShown();
  if (shown < entries.First()) shown = entries.First();
  for (; shown < entries.Total(); ++shown) {
    const auto& e = entries.At(shown);
    if (e.level >= eng::LogLevel::Warning)
      out << "[" << eng::LogLevelName(e.level) << "] " << e.message << "\n";
  }
}

}  // namespace

const std::vector<ScreenSection>& ScreenSections() {
  static const std::vector<ScreenSection> sections = {
      {"frame", Frame},         {"state", State}, {"camera", Camera},
      {"interface", Interface}, {"world", World}, {"warnings", NewWarnings},
  };
  return sections;
}

}  // namespace app
