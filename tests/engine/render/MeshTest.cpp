/*
 * Checks that combining meshes transforms vertices, shifts indices and skips null entries.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace eng {
namespace {

TEST(Mesh, CombineMergesVerticesWithTheirMatricesAndOffsetsIndices) {
  auto tri = std::make_shared<Mesh>("Tri");
  tri->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  tri->indices = {0, 1, 2};
  Mesh merged("Wood_Combined");
  merged.CombineMeshes(
      {{tri, Mat4::Identity()}, {nullptr, Mat4::Identity()}, {tri, Mat4::Translate({5, 0, 0})}});
  ASSERT_EQ(merged.VertexCount(), 6);
  // Vertex 4 is (1, 0, 0) of the second copy, moved by 5; its indices are shifted by 3.
  EXPECT_EQ(merged.vertices[4], Vec3(6, 0, 0));
  EXPECT_EQ(merged.indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace eng
