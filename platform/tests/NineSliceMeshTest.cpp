/*
 * Checks a component that builds a grid of four by four vertices whose border cells keep their
 * size while the middle stretches. The tests set border, pivot and size, call Rebuild, and read
 * the grid lines back from the mesh. Setting a size alone does not touch the mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/Rendering/NineSliceMesh.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

class NineSliceMeshTest : public testing::EngineTest {
protected:
    // The filter has to be added first: the component builds its mesh as it wakes inside
    // AddComponent, and without a filter it builds nothing.
    NineSliceMesh* MakeSliced() {
        GameObject* object = GameObject::Create("Sliced");
        object->AddComponent<MeshFilter>();
        return object->AddComponent<NineSliceMesh>();
    }

    // The distinct x (or y) coordinates of the grid, ascending.
    static std::vector<float> Cuts(const Mesh& mesh, int axis) {
        std::vector<float> cuts;
        for (const Vector3& v : mesh.vertices()) {
            // Vertices of one grid line share a coordinate, so values within 1e-5 count as one cut
            // and 16 vertices give at most four per axis.
            if (std::none_of(cuts.begin(), cuts.end(),
                             [&](float c) { return std::abs(c - v[axis]) < 1e-5f; }))
                cuts.push_back(v[axis]);
        }
        std::sort(cuts.begin(), cuts.end());
        return cuts;
    }
};

TEST_F(NineSliceMeshTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    NineSliceMesh* sliced = MakeSliced();
    sliced->border = {0.5f, 0.5f, 1.0f, 1.0f};
    sliced->pivot = {0.5f, 0.0f};
    sliced->setSize({2, 10, 0});
    sliced->Rebuild();

    const Mesh& mesh = *sliced->mesh();
    EXPECT_EQ(mesh.vertexCount(), 16);
    // Nine cells of two triangles each need 54 indices. The pivot (0.5, 0) centres x on the origin
    // and starts y at 0, so borders of 1 put the inner cuts at 1 and 9.
    EXPECT_EQ(mesh.GetTriangles(0).size(), 54u);
    EXPECT_EQ(Cuts(mesh, 0), (std::vector<float>{-1.0f, -0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Cuts(mesh, 1), (std::vector<float>{0.0f, 1.0f, 9.0f, 10.0f}));
    // Every face looks at a camera that looks along +z.
    for (const Vector3& normal : mesh.normals())
        EXPECT_NEAR(normal.z, -1.0f, 1e-5f);
}

TEST_F(NineSliceMeshTest, EdgesLargerThanTheSizeShrinkInProportion) {
    NineSliceMesh* sliced = MakeSliced();
    sliced->border = {1.0f, 3.0f, 0.5f, 0.5f};
    sliced->setSize({2, 4, 0});
    sliced->Rebuild();

    // Borders of 1 and 3 exceed the width of 2, so both are halved to 0.5 and 1.5. They meet at
    // -0.5, the middle column has no width, and two cuts merge into one.
    EXPECT_EQ(Cuts(*sliced->mesh(), 0), (std::vector<float>{-1.0f, -0.5f, 1.0f}));
}

TEST_F(NineSliceMeshTest, TheMeshFollowsOnlyARebuildAndIsReusedInPlace) {
    NineSliceMesh* sliced = MakeSliced();
    // Built once when the component wakes.
    EXPECT_EQ(sliced->rebuildCount(), 1);
    const auto first = sliced->mesh();
    ASSERT_TRUE(first);

    sliced->setSize({1, 6, 0});
    EXPECT_EQ(sliced->rebuildCount(), 1);
    // The top stays at 0.5 until Rebuild, then moves to 3, half of the new height of 6.
    EXPECT_FLOAT_EQ(Cuts(*first, 1).back(), 0.5f);

    sliced->Rebuild();
    EXPECT_EQ(sliced->rebuildCount(), 2);
    // The same mesh object is refilled, so a holder of the pointer sees the new shape.
    EXPECT_EQ(sliced->mesh(), first);
    EXPECT_FLOAT_EQ(Cuts(*first, 1).back(), 3.0f);
    EXPECT_FLOAT_EQ(sliced->size().y, 6.0f);
}

TEST_F(NineSliceMeshTest, WithoutAMeshFilterNothingIsBuilt) {
    GameObject* object = GameObject::Create("Bare");
    NineSliceMesh* sliced = object->AddComponent<NineSliceMesh>();
    sliced->Rebuild();
    EXPECT_EQ(sliced->mesh(), nullptr);
    EXPECT_EQ(sliced->rebuildCount(), 0);
}

}  // namespace
}  // namespace engine
