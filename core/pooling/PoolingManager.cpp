/*
 * Serves pooled effect objects by kind. Pull takes from the front of a pool, adding batches when
 * it runs empty, and Push readies a returned object and appends it at the back, so the longest
 * idle one goes out first. OnCreate empties the pools as it sets them up, so it has to run before
 * anything is pooled.
 */
#include "core/pooling/PoolingManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"

namespace Wrenfall::PoolingPlugin {

IPoolingItem* FindPoolingItem(const eng::SceneObject& object) {
  for (const auto& c : object.Components())
    if (auto* item = dynamic_cast<IPoolingItem*>(c.get())) return item;
  return nullptr;
}

PoolingManager* PoolingManager::Instance() {
  // A search that finds nothing is not remembered, so the next call looks again.
  if (PoolingManager* live = instance->Get(); live && live->IsAlive()) return live;
  if (!eng::Engine::HasCurrent()) return nullptr;
  PoolingManager* found = eng::FindObjectOfType<PoolingManager>(true);
  if (found) instance = eng::Ref<PoolingManager>(found);
  return found;
}

void PoolingManager::OnCreate() {
  instance = eng::Ref<PoolingManager>(this);
  CreatePools();
}

void PoolingManager::OnDestroy() {
  // Another manager may have registered since, and its registration must stay.
  if (instance->Get() == this) instance = eng::Ref<PoolingManager>();
}

void PoolingManager::CreatePools() {
  _result.clear();
  _pools.clear();
  for (int type = 0; type < kPoolingItemTypeCount; ++type) _pools[type];
}

const std::vector<eng::SceneObject*>& PoolingManager::Pull(PoolingItemTypes type, int count) {
  _result.clear();
  // A std::map entry stays in place, so this reference remains valid while CreateNewPoolingItems
  // fills the same pool.
  auto& pool = _pools[static_cast<int>(type)];
  // Each batch adds at least one object, so `count` good objects need at most
  // `count` batches; more means the template keeps making objects that
  // cannot be pooled, and the request is given up instead of looping on.
  int batches = 0;
  while (static_cast<int>(_result.size()) < count) {
    if (pool.empty()) {
      // The test reads batches before raising it: with count 1, the values 0 and 1 pass and 2
      // gives up. Objects already taken stay in the result, so the list can be shorter than count.
      if (batches++ > count || !CreateNewPoolingItems(type)) {
        eng::Log::Error("PoolingManager: pool " + std::to_string(static_cast<int>(type)) +
                        " cannot be served (no template, a batch size below 1, or no item component)");
        break;
      }
      continue;
    }
    eng::SceneObject* object = pool.front().Get();
    if (!object || !object->IsAlive()) {
      eng::Log::Warning("PoolingItem is null");
      pool.erase(pool.begin());
      continue;
    }
    _currentPoolingItem = FindPoolingItem(*object);
    if (!_currentPoolingItem) {
      eng::Log::Warning("PoolingItemInterface is null");
      // Taken out of the pool first, so no entry for the destroyed object stays behind.
      pool.erase(pool.begin());
      DestroyItem(*object);
      continue;
    }
    _currentPoolingItem->PullFromPool();
    _result.push_back(object);
    pool.erase(pool.begin());
  }
  return _result;
}

void PoolingManager::Push(PoolingItemTypes type, eng::SceneObject& object) {
  _currentPoolingItem = FindPoolingItem(object);
  if (_currentPoolingItem) {
    _currentPoolingItem->Reset();
    _currentPoolingItem->PushToPool();
  }
  // An object without an item component is appended too, and a later Pull destroys it. Duplicates
  // are not checked, so push an object once per Pull.
  _pools[static_cast<int>(type)].emplace_back(object);
}

void PoolingManager::DestroyItem(eng::SceneObject& object) {
  if (IPoolingItem* item = FindPoolingItem(object)) item->OnDestroyItem();
  eng::Destroy(object);
}

bool PoolingManager::CreateNewPoolingItems(PoolingItemTypes type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= PoolingItemInfos.size()) return false;
  const PoolingItemInfo& info = PoolingItemInfos[index];
  if (!info.ItemPrefab || !info.ItemPrefab->IsValid() || info.HowManyCreatedPerRequest < 1) return false;
  auto& pool = _pools[static_cast<int>(type)];
  for (int i = 0; i < info.HowManyCreatedPerRequest; ++i) {
    eng::SceneObject& object = eng::Instantiate(*info.ItemPrefab, PoolingParent.Get());
    _currentPoolingItem = FindPoolingItem(object);
    if (_currentPoolingItem) {
      _currentPoolingItem->OnInstantiate();
      // For the particle items this already attaches the finish listener, which the first hand-out
      // then keeps.
      _currentPoolingItem->PullFromPool();
    }
    pool.emplace_back(object);
    object.SetActive(false);
  }
  return true;
}

std::size_t PoolingManager::IdleCount(PoolingItemTypes type) const {
  // Uses find because operator[] would insert a missing pool. Dead objects count until a Pull
  // reaches and drops them.
  const auto it = _pools.find(static_cast<int>(type));
  return it == _pools.end() ? 0 : it->second.size();
}

bool PoolingManager::IsIdle(PoolingItemTypes type, const eng::SceneObject& object) const {
  const auto it = _pools.find(static_cast<int>(type));
  if (it == _pools.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const eng::Ref<eng::SceneObject>& r) { return r.Get() == &object; });
}

}  // namespace Wrenfall::PoolingPlugin
