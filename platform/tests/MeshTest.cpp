/*
 * Checks that a mesh derives normals, tangents and bounds from its vertices, UVs and triangles,
 * and that it refuses arrays which do not fit together. Vertices go in first, because UV counts
 * and triangle indices are checked against them, and the recalculation calls follow once the
 * arrays are set. Results are compared with hand-worked values, with a second mesh filled another
 * way, or with a reference computed in double. Later tests cover reuse of storage after clearing,
 * separate sub-meshes, and a filter that shares its mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshFilter.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

constexpr float kMeshTolerance = 1e-5f;

// A unit quad in the x-z plane, wound so that it faces +y, with U along x and V along z.
struct Quad {
    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    std::vector<Vector2> uvs{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // For triangle 0, 2, 1 the edges (1, 0, 1) and (1, 0, 0) cross to (0, 1, 0), so swapping two
    // indices would turn the face to -y.
    std::vector<int32_t> triangles{0, 2, 1, 0, 3, 2};
};

class MeshTest : public testing::EngineTest {};

TEST_F(MeshTest, NormalsTangentsAndBoundsFollowTheGeometry) {
    Mesh mesh("quad");
    const Quad quad;
    ASSERT_TRUE(mesh.SetVertices(quad.vertices));
    ASSERT_TRUE(mesh.SetUVs(0, quad.uvs));
    ASSERT_TRUE(mesh.SetTriangles(quad.triangles, 0));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();

    ASSERT_EQ(mesh.normals().size(), 4u);
    ASSERT_EQ(mesh.tangents().size(), 4u);
    for (int v = 0; v < 4; ++v) {
        testing::ExpectVectorNear(mesh.normals()[v], {0, 1, 0}, kMeshTolerance);
        // A tangent has four components: the first three point along increasing U, and w holds the
        // sign that turns normal x tangent into the direction of V.
        testing::ExpectVectorNear(Vector3(mesh.tangents()[v]), {1, 0, 0}, kMeshTolerance);
        // V runs along +z while normal x tangent is -z: a mirrored frame.
        EXPECT_FLOAT_EQ(mesh.tangents()[v].w, -1.0f);
    }
    testing::ExpectVectorNear(mesh.bounds().center(), {0.5f, 0, 0.5f}, kMeshTolerance);
    testing::ExpectVectorNear(mesh.bounds().size(), {1, 0, 1}, kMeshTolerance);
}

TEST_F(MeshTest, NormalsAreAreaWeightedAndHardEdgesStaySeparate) {
    // Two faces share vertex 0: a large one facing +y and a small one facing +z.
    Mesh mesh;
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    const std::vector<int32_t> triangles{0, 1, 2, 0, 3, 4};
    ASSERT_TRUE(mesh.SetVertices(vertices));
    ASSERT_TRUE(mesh.SetTriangles(triangles, 0));
    mesh.RecalculateNormals();
    // The unnormalised cross products are summed, so a larger face weighs more: (0, 0, 2) x (2, 0,
    // 0) = (0, 4, 0) plus (1, 0, 0) x (0, 1, 0) = (0, 0, 1) gives (0, 4, 1). Averaging unit
    // normals would give (0, 1, 1) instead.
    testing::ExpectVectorNear(mesh.normals()[0], glm::normalize(Vector3(0, 4, 1)), kMeshTolerance);
    testing::ExpectVectorNear(mesh.normals()[1], {0, 1, 0}, kMeshTolerance);
    testing::ExpectVectorNear(mesh.normals()[3], {0, 0, 1}, kMeshTolerance);
    testing::ExpectVectorNear(mesh.normals()[5], {0, 0, 0}, kMeshTolerance);  // on no face
}

TEST_F(MeshTest, OnePassGivesTheSameNormalsAndTangentsAsTwo) {
    // A bent strip with uneven UVs, five vertices (not a whole block of four) and one vertex on no face.
    const std::vector<Vector3> vertices{{0, 0, 0}, {1, 0.2f, 0}, {0, 0.1f, 1}, {1.3f, 0.8f, 1.1f}, {9, 9, 9}};
    const std::vector<Vector2> uvs{{0, 0}, {0.7f, 0}, {0.1f, 1}, {1, 1.2f}, {0, 0}};
    const std::vector<int32_t> triangles{0, 2, 1, 1, 2, 3};
    Mesh separate, fused;
    for (Mesh* mesh : {&separate, &fused}) {
        ASSERT_TRUE(mesh->SetVertices(vertices));
        ASSERT_TRUE(mesh->SetUVs(0, uvs));
        ASSERT_TRUE(mesh->SetTriangles(triangles, 0));
    }
    separate.RecalculateNormals();
    separate.RecalculateTangents();
    fused.RecalculateNormalsAndTangents();
    // Compared with exact equality, so the combined pass has to produce the very same floats as
    // the two separate ones, not just close values.
    EXPECT_EQ(fused.normals(), separate.normals());
    EXPECT_EQ(fused.tangents(), separate.tangents());

    // Recalculating after a change starts afresh rather than adding to the last sums.
    std::vector<Vector3> moved = vertices;
    moved[3] = {0.2f, -0.9f, 1.4f};
    Mesh fresh;
    ASSERT_TRUE(fresh.SetVertices(moved));
    ASSERT_TRUE(fresh.SetUVs(0, uvs));
    ASSERT_TRUE(fresh.SetTriangles(triangles, 0));
    fresh.RecalculateNormalsAndTangents();
    // Only the positions are replaced; the UVs and triangles set earlier stay valid because the
    // vertex count is unchanged. This mesh now takes the two-pass route while the fresh one takes
    // the single pass, so leftover sums from either route would show.
    ASSERT_TRUE(fused.SetVertices(moved));
    fused.RecalculateNormals();
    fused.RecalculateTangents();
    EXPECT_EQ(fused.normals(), fresh.normals());
    EXPECT_EQ(fused.tangents(), fresh.tangents());
    // A vertex on no face has a zero sum, and dividing that by its length would give NaN.
    testing::ExpectVectorNear(fused.normals()[4], {0, 0, 0}, kMeshTolerance);
    EXPECT_NEAR(glm::dot(Vector3(fused.tangents()[1]), fused.normals()[1]), 0.0f, 1e-6f);
}

TEST_F(MeshTest, NormalsAndTangentsMatchAnExactRecalculation) {
    // A wavy grid in two sub-meshes, with triangle counts that are not whole multiples of four and a
    // vertex count that is not a whole block: each result is checked against the sums done in double.
    constexpr int columns = 7, rows = 6;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            vertices.emplace_back(x + 0.1f * z, 0.4f * std::sin(0.9f * x + 0.5f * z), z * (1.0f + 0.05f * x));
            uvs.emplace_back(0.13f * x + 0.01f * z * z, 0.2f * z - 0.02f * x);
        }
    }
    std::vector<int32_t> first, second;
    for (int z = 0; z + 1 < rows; ++z) {
        for (int x = 0; x + 1 < columns; ++x) {
            const int32_t v = z * columns + x;
            // Cells of the first two rows go to one sub-mesh and the rest to the other, so the
            // vertices of row 2 belong to both. Their normals come out right only if sums run
            // across sub-meshes.
            auto& target = z < 2 ? first : second;
            target.insert(target.end(), {v, v + columns, v + 1, v + 1, v + columns, v + columns + 1});
        }
    }
    // The two rows of six cells give 24 triangles, and this one makes 25.
    first.insert(first.end(), {0, columns + 1, 1});  // one more, so neither triangle count divides by four
    Mesh mesh;
    ASSERT_TRUE(mesh.SetVertices(vertices));
    ASSERT_TRUE(mesh.SetUVs(0, uvs));
    // Sub-mesh 1 has to exist before its triangles are set, since setting a missing sub-mesh is
    // refused.
    mesh.setSubMeshCount(2);
    ASSERT_TRUE(mesh.SetTriangles(first, 0));
    ASSERT_TRUE(mesh.SetTriangles(second, 1));
    mesh.RecalculateNormalsAndTangents();

    using Double3 = glm::dvec3;
    std::vector<Double3> normals(vertices.size()), tangents(vertices.size()), bitangents(vertices.size());
    for (const auto* triangles : {&first, &second}) {
        for (std::size_t i = 0; i < triangles->size(); i += 3) {
            const int32_t a = (*triangles)[i], b = (*triangles)[i + 1], c = (*triangles)[i + 2];
            const Double3 e1 = Double3(vertices[b]) - Double3(vertices[a]);
            const Double3 e2 = Double3(vertices[c]) - Double3(vertices[a]);
            const glm::dvec2 t1 = glm::dvec2(uvs[b]) - glm::dvec2(uvs[a]);
            const glm::dvec2 t2 = glm::dvec2(uvs[c]) - glm::dvec2(uvs[a]);
            // Each edge equals its U step times the tangent plus its V step times the bitangent,
            // and this determinant solves that pair of equations. The first triangle has UV steps
            // (0.01, 0.2) and (0.13, -0.02), giving about -0.0262; a zero here would make the
            // division below meaningless.
            const double determinant = t1.x * t2.y - t2.x * t1.y;
            for (const int32_t v : {a, b, c}) {
                // Left unnormalised, so its length, twice the face area, acts as the weight.
                normals[v] += glm::cross(e1, e2);
                tangents[v] += (e1 * t2.y - e2 * t1.y) / determinant;
                bitangents[v] += (e2 * t1.x - e1 * t2.x) / determinant;
            }
        }
    }
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const Double3 normal = glm::normalize(normals[v]);
        // The part along the normal is taken out before normalising, which makes the tangent
        // perpendicular to the smoothed normal.
        const Double3 tangent = glm::normalize(tangents[v] - normal * glm::dot(normal, tangents[v]));
        const float handedness = glm::dot(glm::cross(normal, tangent), bitangents[v]) < 0 ? -1.0f : 1.0f;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh.normals()[v], Vector3(normal), 1e-6f))) << v;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(Vector3(mesh.tangents()[v]), Vector3(tangent), 1e-6f))) << v;
        EXPECT_EQ(mesh.tangents()[v].w, handedness) << v;
    }
}

TEST_F(MeshTest, TinyFacesStillGetUnitNormals) {
    // The squared length of this face's cross product is subnormal as a float.
    Mesh mesh;
    // Edges of 1e-10 give a cross product of length 1e-20, whose square is 1e-40, below the
    // smallest normal float of about 1.18e-38. Treating that as zero would leave the normal empty.
    const std::vector<Vector3> vertices{{0, 0, 0}, {1e-10f, 0, 0}, {0, 1e-10f, 0}};
    ASSERT_TRUE(mesh.SetVertices(vertices));
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int32_t>{0, 1, 2}, 0));
    mesh.RecalculateNormals();
    for (const Vector3& normal : mesh.normals())
        testing::ExpectVectorNear(normal, {0, 0, 1}, kMeshTolerance);
}

TEST_F(MeshTest, BoundsFindEachExtremeWhereverItLies) {
    // Counts around whole blocks of four, with each coordinate's extremes on a different vertex.
    for (int count = 1; count <= 9; ++count) {
        std::vector<Vector3> vertices;
        for (int i = 0; i < count; ++i) {
            const float f = static_cast<float>(i);
            // With nine vertices, x has its extremes at vertices 0 and 8, y at 6 and 2, and z at 8
            // (10 - 64 = -54) and 7 (10 + 49 = 59). An extreme that falls after the last whole
            // block of four must still be found.
            vertices.emplace_back(f - 4.0f, (i % 3) * 2.0f - f, 10.0f - f * f * (i % 2 == 0 ? 1.0f : -1.0f));
        }
        Vector3 low = vertices.front(), high = low;
        for (const auto& vertex : vertices) {
            low = glm::min(low, vertex);
            high = glm::max(high, vertex);
        }
        Mesh mesh;
        ASSERT_TRUE(mesh.SetVertices(vertices));
        testing::ExpectVectorNear(mesh.bounds().min(), low, kMeshTolerance);
        testing::ExpectVectorNear(mesh.bounds().max(), high, kMeshTolerance);
    }
}

TEST_F(MeshTest, InvalidArraysAreRejectedAndLeaveTheMeshAsItWas) {
    testing::LogCapture log;
    Mesh mesh("m");
    const Quad quad;
    ASSERT_TRUE(mesh.SetVertices(quad.vertices));
    ASSERT_TRUE(mesh.SetTriangles(quad.triangles, 0));

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and get the mesh as
        // their argument.
        bool (*apply)(Mesh&);
    };
    // The quad has vertices 0 to 3, so index 4 is the first one out of range. The last case fails
    // because the existing triangles still use vertex 3.
    const Case cases[] = {
        {"index beyond vertices",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, 1, 4}, 0);
         }},
        {"negative index",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, -1, 2}, 0);
         }},
        {"partial triangle",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, 1}, 0);
         }},
        {"missing sub-mesh",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, 1, 2}, 1);
         }},
        {"uv count", [](Mesh& m) { return m.SetUVs(0, std::vector<Vector2>(3)); }},
        {"uv channel", [](Mesh& m) { return m.SetUVs(7, std::vector<Vector2>(4)); }},
        {"fewer vertices than used", [](Mesh& m) { return m.SetVertices(std::vector<Vector3>(3)); }},
    };
    for (const auto& c : cases) {
        // The cases share one mesh and one log, so the log is emptied to count exactly one error
        // per case, and the checks below confirm that the mesh is unchanged for the next.
        log.Clear();
        EXPECT_FALSE(c.apply(mesh)) << c.what;
        EXPECT_EQ(log.Count(LogType::Error), 1) << c.what;
        EXPECT_EQ(mesh.vertexCount(), 4) << c.what;
        EXPECT_EQ(mesh.GetTriangles(0), quad.triangles) << c.what;
        EXPECT_TRUE(mesh.uv().empty()) << c.what;
    }
}

TEST_F(MeshTest, ClearKeepsStorageSoARebuildDoesNotReallocate) {
    Mesh mesh;
    const Quad quad;
    mesh.SetVertices(quad.vertices);
    mesh.SetUVs(0, quad.uvs);
    mesh.SetTriangles(quad.triangles, 0);
    mesh.RecalculateNormals();
    // These addresses are taken before clearing and only compared afterwards. The rebuild uses the
    // same element counts, so it fits in the storage already held.
    const Vector3* vertexStorage = mesh.vertices().data();
    const int32_t* indexStorage = mesh.GetTriangles(0).data();

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.triangleIndexCount(), 0);
    EXPECT_TRUE(mesh.normals().empty());

    mesh.SetVertices(quad.vertices);
    mesh.SetTriangles(quad.triangles, 0);
    EXPECT_EQ(mesh.vertices().data(), vertexStorage);
    EXPECT_EQ(mesh.GetTriangles(0).data(), indexStorage);
}

TEST_F(MeshTest, SubMeshesHoldTheirOwnTrianglesAndAFilterSharesTheMesh) {
    auto mesh = std::make_shared<Mesh>();
    const Quad quad;
    mesh->SetVertices(quad.vertices);
    mesh->setSubMeshCount(2);
    mesh->SetTriangles(std::vector<int32_t>{0, 2, 1}, 0);
    mesh->SetTriangles(std::vector<int32_t>{0, 3, 2}, 1);
    EXPECT_EQ(mesh->triangleIndexCount(), 6);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int32_t>{0, 3, 2}));
    // Reading a sub-mesh that does not exist gives an empty list, whereas writing to one is an
    // error.
    EXPECT_TRUE(mesh->GetTriangles(2).empty());
    // Vertex 3 is used only by the second sub-mesh: once that is gone the vertices may shrink past it.
    testing::LogCapture log;
    EXPECT_FALSE(mesh->SetVertices(std::vector<Vector3>(3)));
    mesh->setSubMeshCount(1);
    EXPECT_TRUE(mesh->SetVertices(std::vector<Vector3>(3)));

    auto* filter = GameObject::Create("holder")->AddComponent<MeshFilter>();
    filter->setSharedMesh(mesh);
    EXPECT_EQ(filter->sharedMesh().get(), mesh.get());
}

}  // namespace
}  // namespace engine
