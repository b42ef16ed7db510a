/*
 * Starts an endless tween on the arrow's world height at each enable and kills it on disable. The
 * tween's target is the arrow's transform, which is also what the kill names.
 */
#include "presentation/viewbar/StateSelectionUIHandler.h"

#include "engine/tween/Tw.h"

void StateSelectionUIHandler::OnEnable() {
  if (!_arrowImage || !_parentTransform) return;
  eng::Transform& arrow = _arrowImage->GetTransform();
  // With the defaults the arrow starts 300 above the anchor and swings to 200 above it, as
  // _moveDistance is negative.
  const eng::Vec3 start = _parentTransform->Position() + eng::Vec3(0, _startYOffset, 0);
  arrow.SetPosition(start);
  eng::tw::To<float>([&arrow] { return arrow.Position().y; },
                     [&arrow](float y) {
                       eng::Vec3 p = arrow.Position();
                       p.y = y;
                       arrow.SetPosition(p);
                     },
                     start.y + _moveDistance, _duration)
      .SetEase(eng::Ease::Linear)
      .SetLoops(-1, eng::LoopType::Yoyo)
      .SetTarget(arrow);
}

void StateSelectionUIHandler::OnDisable() {
  if (_arrowImage) eng::tw::Kill(_arrowImage->GetTransform());
}
