/*
 * Checks how pointer events are handed out when an object has several handlers or a trigger with a
 * list of entries, and who gets a drag that the pressed object does not want. In the first two
 * tests each callback writes into one log and the whole log is compared, so the order of events
 * matters as much as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

// A press effect beside a button, as designers put one on the same object.
struct PressEffect : Component, PointerDownHandler, PointerUpHandler {
  // Owned by the test and set before any input, since both handlers write through it directly.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEvent&) override { log->push_back("effect down"); }
  void OnPointerUp(const PointerEvent&) override { log->push_back("effect up"); }
};

TEST(PointerEvents, ReachEveryHandlerOnTheObject) {
  UiFixture f;
  std::vector<std::string> log;
  SceneObject& o = f.ImageBox("Upgrade", nullptr);
  // The button comes first on the object and reacts to the press as well, yet the effect beside it
  // must still hear down and up.
  o.AddComponent<Button>().OnClick.AddListener([&] { log.push_back("click"); });
  o.AddComponent<PressEffect>().log = &log;
  f.world.Frames(1);
  f.ui.TapAt({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"effect down", "effect up", "click"}));
}

TEST(PointerEventTrigger, RunsTheEntriesOfEachKindInOrder) {
  UiFixture f;
  std::vector<std::string> log;
  SceneObject& o = f.ImageBox("Slider", nullptr);
  auto& trigger = o.AddComponent<PointerEventTrigger>();
  // The returned callback keeps only the text pointer, which stays valid because string literals
  // are passed, and a reference to the log.
  auto note = [&](const char* what) { return [&log, what](const PointerEvent&) { log.push_back(what); }; };
  // Exit is added before up, and the second down entry after both. The expected log shows that
  // kinds follow the pointer's course, while entries of one kind run in the order they were added.
  trigger.Add(PointerEventKind::PointerDown).AddPersistent(note("down"));
  trigger.Add(PointerEventKind::PointerExit).AddPersistent(note("exit"));
  trigger.Add(PointerEventKind::PointerUp).AddPersistent(note("up"));
  trigger.Add(PointerEventKind::PointerDown).AddPersistent(note("down again"));
  trigger.Add(PointerEventKind::PointerClick).AddPersistent(note("click"));
  f.world.Frames(1);
  f.ui.TapAt({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "down again", "up", "click", "exit"}));
  EXPECT_FALSE(trigger.WantsDrag());
  // Drag entries make it take drags; a drag of the pressed object itself still ends in a click.
  log.clear();
  trigger.Add(PointerEventKind::BeginDrag).AddPersistent(note("begin"));
  trigger.Add(PointerEventKind::EndDrag).AddPersistent(note("end"));
  // Moving 20 each way stays inside the 200 x 100 box, so the release lands on the pressed object
  // and the click comes between up and end.
  f.ui.Drag({540, 960}, {560, 980}, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "down again", "begin", "up", "click", "end", "exit"}));
}

TEST(PointerEventTrigger, WithoutDragEntriesLeavesDragsToTheScrollViewAround) {
  UiFixture f;
  SceneObject& view = f.ImageBox("View", nullptr, {}, {600, 600});
  auto& scroll = view.AddComponent<ScrollRect>();
  SceneObject& content = f.Box("Content", &view, {}, {600, 1200});
  scroll.content = &static_cast<RectTransform&>(content.GetTransform());
  SceneObject& held = f.ImageBox("Held", &content, {}, {200, 100});
  int downs = 0;
  held.AddComponent<PointerEventTrigger>()
      .Add(PointerEventKind::PointerDown)
      .AddPersistent([&](const PointerEvent&) { ++downs; });
  f.world.Frames(1);
  const float before = static_cast<RectTransform&>(content.GetTransform()).AnchoredPosition().y;
  // Held's trigger takes the press but has no drag entries, so the drag passes on to the scroll
  // view further up and moves the content.
  f.ui.Drag({540, 960}, {540, 1160}, 4);
  EXPECT_EQ(downs, 1);
  EXPECT_NE(static_cast<RectTransform&>(content.GetTransform()).AnchoredPosition().y, before);
}

}  // namespace
}  // namespace eng::uitest
