#pragma once
// The family view's title and date areas: once missions are running the
// mission tab takes the top of the view, and the title moves down below it.
// The date area keeps its x and always sits at the lower height. Placed when
// enabled and again whenever a new mission is assigned (the mission tab's
// builder adds its event through Refresh(); followed while enabled).
#include "core/util/FollowedEvents.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

class TreeCanvasHandler : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> TimeArea;
  eng::Ref<eng::RectTransform> TitleArea;
  eng::Vec3 _normalLayoutPosition{53.5f, -260, 0};
  eng::Vec3 _missionLayoutPosition{53.5f, -390, 0};

  void OnEnable() override;
  void OnDisable() override;
  // Places both areas (nothing unless both are set).
  void SetLayout();

  FollowedEvents& Refresh() { return refresh_; }

 private:
  FollowedEvents refresh_{[this] { SetLayout(); }, this};
};
