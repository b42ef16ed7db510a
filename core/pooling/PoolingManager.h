#pragma once
// Pools of inactive effect objects, one per kind (PoolingItemTypes): floating
// texts and short particle bursts are taken, shown and handed back instead of
// being created and destroyed for every showing. A pool that runs short grows
// by one batch of its template (PoolingItemInfos at the kind's number); pools
// never shrink. Idle objects are inactive children of PoolingParent.
//
//   auto& taken = PoolingManager::Instance()->Pull(PoolingItemTypes::GEM_SPEND, 1);
//   taken[0]->SetActive(true);   // placed and shown by the caller
#include <map>
#include <vector>

#include "core/pooling/IPoolingItem.h"
#include "core/pooling/PoolingItemInfo.h"
#include "core/pooling/PoolingItemTypes.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Wrenfall::PoolingPlugin {

class PoolingManager : public eng::Component {
 public:
  using PoolingItemTypes = Wrenfall::PoolingPlugin::PoolingItemTypes;

  static inline eng::ProcessStatic<eng::Ref<PoolingManager>> instance{};
  std::vector<PoolingItemInfo> PoolingItemInfos;
  eng::Ref<eng::Transform> PoolingParent;

  // The registered manager; before one registered, the scene's (inactive
  // objects included), which is then kept.
  static PoolingManager* Instance();

  // `count` idle objects of the kind, prepared and still inactive; the caller
  // places and shows them. The list is shared by every call and valid until
  // the next Pull. Empty when the kind cannot be served (no template or a
  // batch size below 1), which is logged.
  const std::vector<eng::SceneObject*>& Pull(PoolingItemTypes type, int count);
  // Readies the object for idling (Reset, then PushToPool) and appends it to the kind's pool.
  void Push(PoolingItemTypes type, eng::SceneObject& object);
  void DestroyItem(eng::SceneObject& object);
  // Adds one batch of the kind's template to its pool; false when it cannot.
  bool CreateNewPoolingItems(PoolingItemTypes type);

  // The idle objects of a kind (for the effects that report on the pools).
  std::size_t IdleCount(PoolingItemTypes type) const;
  bool IsIdle(PoolingItemTypes type, const eng::SceneObject& object) const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The pools come into being at creation, so that objects whose start steps
  // run before the manager's can already pull.
  void CreatePools();

  std::map<int, std::vector<eng::Ref<eng::SceneObject>>> _pools;
  std::vector<eng::SceneObject*> _result;
  IPoolingItem* _currentPoolingItem = nullptr;
};

// The item component of a pooled object; null when it has none.
IPoolingItem* FindPoolingItem(const eng::SceneObject& object);

}  // namespace Wrenfall::PoolingPlugin
