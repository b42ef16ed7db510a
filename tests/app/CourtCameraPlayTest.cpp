// The built program in play mode: a decision card flies the camera rig onto
// its member before it opens and gives the camera back once it is open; a
// press that starts on a family member is the member's, not the camera's.
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

class CourtCameraPlay : public ProgramPlay {
 protected:
  // The screen listing printed after the command `command` (the first one that matches).
  static std::string After(const std::string& out, const std::string& command) {
    const auto at = out.find("> " + command + "\n");
    if (at == std::string::npos) return {};
    const auto end = out.find("\n> ", at + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  static std::string CameraLine(const std::string& screen) {
    const auto at = screen.find("\ncamera (");
    return at == std::string::npos ? std::string()
                                   : screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
  }
};

TEST_F(CourtCameraPlay, ACardOpensOverItsMemberAndADragAfterItClosesMovesTheRig) {
  // A new dynasty; its first card (about Godfrey, at x -5.5) is counted 2.2 s
  // after "Continue", the rig flies 0.3 s and the pop-up opens 0.5 s later
  // (and grows in over a third of a second before it is answered).
  const std::string out = Play(
      "tap \"A King\"\ntap \"Continue\"\nwait 2.2\nwait 0.35\nwait 0.4\nwait 0.1\nwait 0.5\ntap 6\ntap "
      "\"OK\"\n"
      "wait 1\ndrag 100 300 300 300\nquit\n");
  EXPECT_EQ(CameraLine(After(out, "wait 2.2")), "camera (0.0, 0.0, -40.0) zoom 0.50");
  for (const char* step : {"wait 0.35", "wait 0.4"}) {
    const std::string arrived = After(out, step);
    EXPECT_EQ(CameraLine(arrived), "camera (-5.5, 0.0, 0.0) zoom 0.50") << arrived;
    EXPECT_EQ(arrived.find("canvas \"ActionCanvas\""), std::string::npos) << "not open yet: " << arrived;
  }
  const std::string open = After(out, "wait 0.1");
  EXPECT_EQ(CameraLine(open), "camera (-5.5, 0.0, 0.0) zoom 0.50") << open;
  EXPECT_NE(open.find("canvas \"ActionCanvas\""), std::string::npos) << open;
  EXPECT_NE(open.find("widget \"Godfrey\""), std::string::npos) << open;
  const std::string dragged = After(out, "drag 100 300 300 300");
  EXPECT_EQ(dragged.find("canvas \"ActionCanvas\""), std::string::npos) << dragged;
  EXPECT_EQ(CameraLine(dragged), "camera (-6.2, 0.0, 0.0) zoom 0.50")
      << "the camera is the player's again: " << dragged;
}

TEST_F(CourtCameraPlay, ADragFromAMemberOpensTheMemberAndLeavesTheCameraStill) {
  const std::string out = Play(
      "tap \"A King\"\ntap \"Continue\"\nwait 1\ndrag 100 300 80 300\n"
      "drag 499 1255 479 1255\ntap \"X\"\ndrag 499 1255 479 1255\nquit\n");
  const std::string ground = After(out, "drag 100 300 80 300");
  EXPECT_EQ(CameraLine(ground), "camera (0.1, 0.0, -40.0) zoom 0.50") << "empty ground pans: " << ground;
  EXPECT_EQ(ground.find("canvas \"CharacterCanvas\""), std::string::npos) << ground;
  const std::string member = After(out, "drag 499 1255 479 1255");
  EXPECT_EQ(CameraLine(member), "camera (0.1, 0.0, -40.0) zoom 0.50") << "no pan from a member: " << member;
  EXPECT_NE(member.find("canvas \"CharacterCanvas\""), std::string::npos) << "the member's card opens";
  // A second press on the member right after the first is no double tap either.
  const auto again = out.rfind("> drag 499 1255 479 1255\n");
  const std::string second = out.substr(again, out.find("\n> ", again + 1) - again);
  EXPECT_EQ(CameraLine(second), "camera (0.1, 0.0, -40.0) zoom 0.50") << second;
}

}  // namespace
