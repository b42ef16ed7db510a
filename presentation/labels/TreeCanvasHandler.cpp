/*
 * Places the title by the saved tutorial flag for missions, and the date area at one fixed height,
 * on enabling and on each followed event.
 */
#include "presentation/labels/TreeCanvasHandler.h"

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"

namespace {

// The anchored position (x, y) and the local depth z.
void Place(eng::RectTransform& area, eng::Vec3 p) {
  area.SetAnchoredPosition({p.x, p.y});
  // Read after the anchored position is set, so that writing the depth back keeps the new x and y.
  eng::Vec3 local = area.LocalPosition();
  local.z = p.z;
  area.SetLocalPosition(local);
}

}  // namespace

void TreeCanvasHandler::OnEnable() {
  // Events raised while disabled were not followed, so the layout is brought up to date here.
  SetLayout();
  refresh_.Subscribe();
}

void TreeCanvasHandler::OnDisable() {
  refresh_.Unsubscribe();
}

void TreeCanvasHandler::SetLayout() {
  eng::RectTransform* time = TimeArea.Get();
  eng::RectTransform* title = TitleArea.Get();
  if (!time || !title) return;
  const auto& game = GlobalVariables::GameData.Get();
  const bool missions = game && game->Tutorial && game->Tutorial->MissionsActivated;
  Place(*title, missions ? _missionLayoutPosition : _normalLayoutPosition);
  // With the default positions this is y -390 in both cases, while the title sits at -260 or -390.
  Place(*time, {time->AnchoredPosition().x, _missionLayoutPosition.y, 0});
}
