/*
 * Lists the tappable colliders in one pass and turns a typed token back into its entry. Take drops
 * colliders that are off, not drawn, without a press handler or with their middle off screen, then
 * adds each survivor to the targets and the text together, so the printed number and the table
 * index agree. Whatever lies over a target's middle becomes a note and does not remove it. The
 * result is a still picture: screen points are fixed when Take runs, and Target searches that
 * table without looking at the scene again.
 */
#include "engine/world/WorldSnapshot.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/WorldPointer.h"

namespace eng {
namespace {

// One enabled handler is enough; an object whose handlers are all switched off is not listed.
bool HandlesPresses(const SceneObject& o) {
  for (const auto& c : o.Components())
    if (c->HandlesColliderPointer() && c->IsActiveAndEnabled()) return true;
  return false;
}

// Whether the label belongs to another tap target riding below the object
// (a spouse beside a member), which lists its own.
bool UnderAnotherTarget(const TextLabel& label, const SceneObject& o) {
  // The walk starts at the label's parent and stops at the object itself, so the object's own
  // collider does not count; a collider on the label's own object is tested after the loop.
  for (const Transform* t = label.GetTransform().Parent(); t && &t->Owner() != &o; t = t->Parent())
    if (t->Owner().GetComponent<Collider>()) return true;
  return label.Owner().GetComponent<Collider>() && &label.Owner() != &o;
}

// The texts the object shows over itself (its shown labels, a shadow that
// repeats the label before it once), on a line below it; empty without any.
std::string Labels(const SceneObject& o) {
  std::string line;
  std::string previous;
  for (const TextLabel* label : o.GetComponentsInChildren<TextLabel>()) {
    const std::string text = label->PlainText();
    // Skipped labels leave the last text as it was: "A", "A", "B" prints A and B, while "A", "B",
    // "A" prints all three.
    if (!label->IsActiveAndEnabled() || text.empty() || text == previous || UnderAnotherTarget(*label, o))
      continue;
    line += fmt::format(" \"{}\"", text);
    previous = text;
  }
  return line.empty() ? line : "     " + line + "\n";
}

}  // namespace

WorldSnapshot WorldSnapshot::Take() {
  WorldSnapshot snap;
  const Camera* camera = Camera::Main();
  if (!camera) return snap;
  const LayerMask drawn(static_cast<unsigned>(camera->CullingMask()));
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  for (Collider* c : FindObjectsOfType<Collider>()) {
    if (!c->IsActiveAndEnabled() || !drawn.Contains(c->Owner().Layer()) || !HandlesPresses(c->Owner()))
      continue;
    const Bounds box = c->GetBounds();
    if (!camera->SeesBounds(box)) continue;
    const Vec3 s = camera->WorldToScreenPoint(c->Shape().center);
    // Bounds can be partly in view while their middle is not, and a tap needs a point on screen. A
    // depth of 0 or less is not in front of the camera; x equal to the width is already outside.
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;
    const Vec2 p{s.x, s.y};
    // Pushed before the text is written, so size() is already this target's number: the first one
    // prints w1.
    snap.targets.push_back({Ref<Collider>(c), c->Owner().Name(), p});
    std::string note;
    // The interface is asked first because ColliderAt also gives null over it, which would read as
    // a missed middle.
    if (EventSystem::Current().RaycastTop(p).object) {
      note = " (behind the interface)";
    } else if (Collider* top = WorldPointer::ColliderAt(p); top != c) {
      note = top ? fmt::format(" (covered by \"{}\")", top->Owner().Name()) : " (not hit at its middle)";
    }
    snap.text += fmt::format("  [w{}] object \"{}\"{}\n", snap.targets.size(), c->Owner().Name(), note);
    snap.text += Labels(c->Owner());
  }
  if (!snap.text.empty()) snap.text = "world\n" + snap.text;
  return snap;
}

const WorldTarget* WorldSnapshot::Target(const std::string& token) const {
  const std::string digits = !token.empty() && token[0] == 'w' ? token.substr(1) : token;
  // "w" alone, signs and letters are refused. At most six digits keeps std::stoi within int, as
  // 999999 fits.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
    return nullptr;
  const int n = std::stoi(digits);
  // Numbers start at 1, so w0 gives null. The pointer leads into this snapshot's vector and is
  // valid while that stays unchanged.
  return n >= 1 && n <= static_cast<int>(targets.size()) ? &targets[n - 1] : nullptr;
}

}  // namespace eng
