#pragma once
// A pooled floating text: the component that animates it hands it back when
// its tween ends. On every game-state change a showing text is hidden at
// once (alpha back to 1), which does not put it into the pool: its user
// still pushes it when the tween completes.
#include "core/pooling/IPoolingItem.h"
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class TextPoolItem : public GameStateDependency, public Wrenfall::PoolingPlugin::IPoolingItem {
 public:
  void Reset() override {}
  // Alpha back to 1 (colour kept), then hidden.
  void PushToPool() override;
  eng::SceneObject* PullFromPool() override { return nullptr; }
  void OnInstantiate() override {}
  void OnDestroyItem() override {}
  void OnCreate() override;
  void OnStateChangeCallback(GameStates) override { PushToPool(); }

  eng::TextLabel* Label() const { return _text.Get(); }

 private:
  eng::Ref<eng::TextLabel> _text;
};
