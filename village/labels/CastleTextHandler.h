#pragma once
// The people-per-second texts rising over a player land's castle with each of
// the map's per-second resource events: the land's rate (boosted, doubled by
// a rewarded landlord) and, a moment later, the share that the boost and the
// landlord add, in the boost colour. The texts come from the INCOME_TEXT pool
// and go back to it; they lie flat, facing the map camera.
#include <string>

#include "core/neighbours/ICastleTextHandler.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Asset.h"
#include "engine/scene/Transform.h"

class Land;

class CastleTextHandler : public ICastleTextHandler {
 public:
  // The anchor above the castle; its sprite renderer holds the castle picture.
  eng::Ref<eng::Transform> _canvasTransform;
  std::string _positiveColorHex = "#4BD421";
  std::string _negativeColorHex = "#E31B15";
  std::string _boostColorHex = "#BF36F3";
  float _animationTime = 0.9f;
  float _animationDistance = 12;

  void OnCreate() override;

  bool IsVissible() const override;
  void GeneratePopulationTextObject() override;
  void CreateAndAnimateText(const std::string& text, eng::Vec3 offset);
  // The castle picture on the anchor; none without one.
  eng::AssetRef<eng::Sprite> GetCastleSprite() const;

 private:
  eng::Ref<Land> _land;
  eng::Ref<eng::SpriteRenderer> _render;
};
