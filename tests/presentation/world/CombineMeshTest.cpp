/*
 * Builds a small scenery under one root, runs a single frame and checks what the combine component
 * made of it. Parts that have both a mesh and a renderer are grouped by material. Each group
 * becomes one new child of the root, and the sources it absorbed are switched off. Parts lacking a
 * mesh or a renderer are left active.
 */
#include "presentation/world/CombineMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

// The indices run 0, 1, 2, so a second copy appended to a merged mesh shows up plainly as 3, 4, 5.
std::shared_ptr<eng::Mesh> Triangle() {
  auto mesh = std::make_shared<eng::Mesh>("Triangle");
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  return mesh;
}

struct Scenery {
  eng::Scene* scene = nullptr;
  eng::SceneObject* root = nullptr;

  // Without a parent the part hangs under the root. A null material leaves the renderer out
  // altogether, while withMesh = false keeps the filter but gives it no mesh, so the two reasons
  // for skipping a part can be tested apart.
  eng::SceneObject& Part(const std::string& name, const eng::AssetRef<eng::Material>& material,
                         eng::Vec3 position, eng::SceneObject* parent = nullptr, bool withMesh = true) {
    auto& o = scene->CreateObject(name, &(parent ? *parent : *root).GetTransform());
    o.GetTransform().SetLocalPosition(position);
    auto& filter = o.AddComponent<eng::MeshFilter>();
    if (withMesh) filter.mesh = Triangle();
    if (material) o.AddComponent<eng::MeshRenderer>().materials = {material};
    return o;
  }
};

std::vector<std::string> ChildNames(const eng::SceneObject& o) {
  std::vector<std::string> names;
  for (eng::Transform* t : o.GetTransform().Children()) names.push_back(t->Owner().Name());
  return names;
}

TEST(CombineMesh, OneMergedChildPerMaterialInOrderOfFirstAppearance) {
  eng::testing::TestWorld w;
  Scenery s;
  s.scene = &w.NewScene();
  s.root = &s.scene->CreateObject("Scenery");
  // The root stands away from the origin on purpose: if world positions went into the merged mesh,
  // its x values would be 10 too large.
  s.root->GetTransform().SetPosition({10, 0, 0});
  s.root->AddComponent<CombineMesh>();
  auto hedge = std::make_shared<eng::Material>("Hedge");
  auto stone = std::make_shared<eng::Material>("Stone");
  auto roof = std::make_shared<eng::Material>("Roof");
  eng::SceneObject& a = s.Part("HedgeA", hedge, {1, 0, 0});
  eng::SceneObject& b = s.Part("HedgeB", hedge, {0, 0, 2});
  eng::SceneObject& rock = s.Part("Rock", stone, {0, 3, 0});
  // A child of the rock, not of the root, which shows that deeper descendants are merged too and
  // that the result still goes directly under the root.
  eng::SceneObject& hut = s.Part("HutRoof", roof, {0, 0, 0}, &rock);
  eng::SceneObject& bare = s.Part("NoRenderer", nullptr, {0, 0, 0});
  eng::SceneObject& empty = s.Part("NoMesh", stone, {0, 0, 0}, nullptr, false);
  eng::SceneObject& hidden = s.Part("Hidden", roof, {0, 0, 0});
  hidden.SetActive(false);
  w.Frames(1);

  EXPECT_EQ(ChildNames(*s.root),
            (std::vector<std::string>{"HedgeA", "HedgeB", "Rock", "NoRenderer", "NoMesh", "Hidden",
                                      "Hedge_Combined", "Stone_Combined", "Roof_Combined"}));
  for (eng::SceneObject* merged : {&a, &b, &rock, &hut}) EXPECT_FALSE(merged->ActiveSelf()) << merged->Name();
  for (eng::SceneObject* kept : {&bare, &empty}) EXPECT_TRUE(kept->ActiveSelf()) << kept->Name();

  eng::Transform* hedges = s.root->GetTransform().Find("Hedge_Combined");
  ASSERT_NE(hedges, nullptr);
  EXPECT_EQ(hedges->LocalPosition(), eng::Vec3::Zero());
  const auto* filter = hedges->Owner().GetComponent<eng::MeshFilter>();
  const auto* renderer = hedges->Owner().GetComponent<eng::MeshRenderer>();
  ASSERT_TRUE(filter && filter->mesh && renderer);
  // Compares pointers, so the merged renderer must share the very material instance of its
  // sources, not a copy.
  EXPECT_EQ(renderer->SharedMaterial(), hedge);
  // Both hedges in the scenery's own space, indices offset for the second.
  EXPECT_EQ(filter->mesh->vertices,
            (std::vector<eng::Vec3>{{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}}));
  // The first hedge puts three vertices in front, so the second one's 0, 1, 2 move up by 3.
  EXPECT_EQ(filter->mesh->indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(CombineMesh, NothingToMergeCreatesNothingAndActivatesItsObject) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  auto& root = scene.CreateObject("Scenery");
  root.AddComponent<CombineMesh>();
  // Has neither filter nor renderer, so there is no material to form a group from.
  scene.CreateObject("Tree", &root.GetTransform());
  w.Frames(1);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Tree"}));
  EXPECT_TRUE(root.ActiveSelf());
}

}  // namespace
