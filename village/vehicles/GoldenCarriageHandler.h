#pragma once
// Makes the golden wagon: every 300 s of plain frame time while the village
// is active with its tutorial done, no wagon is on the road and it is not
// the VIP customer's turn, it copies the wagon template beside the carriage
// depot and hands the next turn to the VIP customer. The timer starts over
// after every attempt, also one that made no wagon; it is not saved.
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "village/vehicles/GoldenWagon.h"

class GoldenCarriageHandler : public Singleton<GoldenCarriageHandler> {
 public:
  eng::AssetRef<eng::ObjectTemplate> _goldenCarriageObject;
  // The wagon on the road; empty once it is gone.
  static inline eng::ProcessStatic<eng::Ref<GoldenWagon>> CurrentGoldenCarriage{};
  // Raised with every wagon made, so that its offer button can be fitted.
  static inline eng::ProcessStatic<eng::Event<GoldenWagon&>> OnGoldenCarriageCreated{};
  int _spawnInterval = 300;

  void OnUpdate() override;
  void InstantiateGoldenCarriage();
  float Timer() const { return _timer; }

 private:
  float _timer = 0;
};
