#pragma once
// One building kind's upgrade panel: its rectangle and the height it opens
// to. Each opening starts a fresh upgrade record of the visit, sent when the
// panel is closed.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

class BuildingCanvas : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> _selectedTransform;
  float SelectedHeight = 800;

  eng::RectTransform* SelectedTransform() const { return _selectedTransform.Get(); }
  void OnEnable() override;
};
