/*
 * Builds the first level's ground and scenery from meshes generated in code, with plain coloured
 * materials instead of loaded assets. Everything hangs under the level object: the ground
 * directly, the hedges and stones under a scenery parent that carries the mesh combiner. The zoom
 * limits travel in a shared properties object attached to the level.
 */
#include "presentation/scene/BuildLevelEnvironment.h"

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace {

// The level's zoom range: the map's distances.
constexpr float kZoomMin = 100;
constexpr float kZoomMax = 350;

// A flat quad of that size on the ground plane, centred on its object.
std::shared_ptr<eng::Mesh> Quad(const std::string& name, float width, float depth) {
  auto mesh = std::make_shared<eng::Mesh>(name);
  const float x = width / 2, z = depth / 2;
  // The corners run so that the cross product of each triangle's edges points to +y, which makes
  // the quad face up. Reversing the index order would turn it to face down.
  mesh->vertices = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// An upright box of that size standing on its object's position.
std::shared_ptr<eng::Mesh> Block(const std::string& name, eng::Vec3 size) {
  auto mesh = std::make_shared<eng::Mesh>(name);
  const float x = size.x / 2, y = size.y, z = size.z / 2;
  // Corners 0 to 3 lie on the -z side and 4 to 7 repeat them on the +z side. The base is at y 0,
  // so a hedge of size 160 by 12 by 14 spans x -80 to 80, y 0 to 12 and z -7 to 7.
  mesh->vertices = {{-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z},
                    {-x, 0, z},  {x, 0, z},  {x, y, z},  {-x, y, z}};
  // Two triangles for each of the six faces, 36 indices in all, wound so that the faces point
  // outwards.
  mesh->indices = {0, 2, 1, 0, 3, 2, 1, 6, 5, 1, 2, 6, 5, 7, 4, 5, 6, 7,
                   4, 3, 0, 4, 7, 3, 3, 6, 2, 3, 7, 6, 4, 1, 5, 4, 0, 1};
  return mesh;
}

void Place(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, eng::Vec3 position,
           std::shared_ptr<eng::Mesh> mesh, const std::shared_ptr<eng::Material>& material) {
  auto& o = scene.CreateObject(name, &parent.GetTransform());
  o.GetTransform().SetLocalPosition(position);
  o.AddComponent<eng::MeshFilter>().mesh = std::move(mesh);
  o.AddComponent<eng::MeshRenderer>().materials = {material};
}

}  // namespace

LevelEnvironmentObjects BuildLevelEnvironment(eng::Scene& scene) {
  auto& level = scene.CreateObject("Level-1");

  auto grass = std::make_shared<eng::Material>("Grass");
  grass->color = eng::Color(0.36f, 0.58f, 0.27f, 1);
  auto& ground = scene.CreateObject("Ground", &level.GetTransform());
  ground.AddComponent<eng::MeshFilter>().mesh = Quad("GroundPlane", 900, 1100);
  ground.AddComponent<eng::MeshRenderer>().materials = {grass};

  // Hedges line the garden of the family tree; stones mark its corners.
  auto hedge = std::make_shared<eng::Material>("Hedge");
  hedge->color = eng::Color(0.2f, 0.42f, 0.18f, 1);
  auto stone = std::make_shared<eng::Material>("Stone");
  stone->color = eng::Color(0.55f, 0.53f, 0.5f, 1);
  // The ground stays outside this parent, so merging the scenery leaves it a separate object that
  // can be hidden on its own.
  auto& sceneryObject = scene.CreateObject("Scenery", &level.GetTransform());
  const eng::Vec3 hedgeSize{160, 12, 14};
  // The hedges are 160 wide and centred at x -110 and 110, so a row covers -190 to -30 and 30 to
  // 190 and leaves an opening 60 wide in the middle.
  Place(scene, sceneryObject, "HedgeNorthWest", {-110, 0, 60}, Block("Hedge", hedgeSize), hedge);
  Place(scene, sceneryObject, "HedgeNorthEast", {110, 0, 60}, Block("Hedge", hedgeSize), hedge);
  Place(scene, sceneryObject, "HedgeSouthWest", {-110, 0, -140}, Block("Hedge", hedgeSize), hedge);
  Place(scene, sceneryObject, "HedgeSouthEast", {110, 0, -140}, Block("Hedge", hedgeSize), hedge);
  // Both stones share one material object, as the four hedges do theirs, so merging by material
  // can bring the scenery down to two meshes.
  const eng::Vec3 stoneSize{18, 10, 18};
  Place(scene, sceneryObject, "StoneWest", {-210, 0, -40}, Block("Stone", stoneSize), stone);
  Place(scene, sceneryObject, "StoneEast", {210, 0, -40}, Block("Stone", stoneSize), stone);
  auto& scenery = sceneryObject.AddComponent<CombineMesh>();

  auto zoom = std::make_shared<PerLevelPropertiesScriptable>("Level-1Properties");
  zoom->CameraZoomMinValue = kZoomMin;
  zoom->CameraZoomMaxValue = kZoomMax;
  auto& properties = level.AddComponent<PerLevelProperties>();
  properties._ground = &ground;
  properties.Properties = zoom;
  return LevelEnvironmentObjects{properties, ground, scenery};
}
