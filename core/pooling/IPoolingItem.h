#pragma once
// The component a pooled object carries, through which the pools prepare it
// when it is handed out and when it comes back.
#include "engine/scene/SceneObject.h"

namespace Wrenfall::PoolingPlugin {

class IPoolingItem {
 public:
  virtual ~IPoolingItem() = default;
  virtual void Reset() = 0;
  // Readies the object for idling (hidden, listeners removed).
  virtual void PushToPool() = 0;
  // Readies the object for its next showing; every item returns nothing.
  virtual eng::SceneObject* PullFromPool() = 0;
  virtual void OnInstantiate() = 0;
  virtual void OnDestroyItem() = 0;
};

}  // namespace Wrenfall::PoolingPlugin
