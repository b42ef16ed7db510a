/*
 * Swaps the land manager's map template for one that builds the same map and then walks the root's
 * direct children, giving a text handler to a land whose castle is set.
 */
#include "village/scene/BuildCastleTexts.h"

#include "engine/scene/ObjectTemplate.h"
#include "map/lands/Land.h"
#include "village/labels/CastleTextHandler.h"

void ConnectCastleTexts(LandManager& lands) {
  const eng::AssetRef<eng::ObjectTemplate> map = lands._mapPrefab;
  if (!map) return;
  // The old template is captured by value, so it stays alive once the field points to the wrapper.
  lands._mapPrefab = std::make_shared<eng::ObjectTemplate>(
      map->Name(), [map](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = map->Build(scene, parent);
        for (eng::Transform* child : root.GetTransform().Children()) {
          Land* land = child->Owner().GetComponent<Land>();
          eng::SceneObject* castle = land ? land->_castle.Get() : nullptr;
          if (!castle) continue;
          child->Owner().AddComponent<CastleTextHandler>()._canvasTransform = &castle->GetTransform();
        }
        return root;
      });
}
