#pragma once
// A spot in the village where a fire can break out: its flames, the road
// waypoint where the fireman stops for it and the ring that fills while he
// puts it out. Fires cost and pay nothing and are not saved.
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "village/roads/Waypoint.h"

class Fireman;

class RandomFire : public eng::Component {
 public:
  eng::Ref<Waypoint> _waypoint;
  eng::Ref<eng::ParticleSystem> _fireParticle;
  eng::Ref<eng::SceneObject> _fillImageParent;
  eng::Ref<eng::Image> _fillImage;
  float _extinguishDuration = 5;
  bool IsBurning = false;

  // Sets it burning, plays the flames and empties the ring.
  void FireStart();
  // Puts the flames out and hides the ring.
  void FireEnd();
  Waypoint* GetWayPoint() const { return _waypoint.Get(); }
  // Shows the ring and fills it over the extinguish duration; then the fire
  // ends and the fireman drives back.
  void StartFireExtinguish(Fireman& fireman);
  void OnExtinguishComplete();

 private:
  eng::Ref<Fireman> _fireman;
};
