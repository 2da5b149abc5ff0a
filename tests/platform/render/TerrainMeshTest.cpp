#include "platform/render/TerrainMesh.h"

#include <bit>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace mh {
namespace {

/// 45 x 38 samples: two chunks one way, two the other, the far ones cut short by the edge.
TerrainMap hills() {
    MapSettings s;
    s.origin = {100, -40};
    s.size = {88, 111};
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> h(-3.0f, 9.0f);
    std::vector<float> heights(45 * 38);
    for (float& v : heights)
        v = h(rng);
    return TerrainMap(s, 45, 38, heights, 1, 1, {255, 0, 0, 0});
}

/// Every chunk's vertex positions end to end, as the renderer lays them out in its buffer and
/// its vertex shader places them.
std::vector<glm::vec3> allVertices(const TerrainMesh& mesh, const TerrainMap& map) {
    std::vector<glm::vec3> all;
    std::vector<TerrainMesh::Vertex> chunk;
    for (std::size_t c = 0; c < mesh.chunks.size(); ++c) {
        EXPECT_EQ(mesh.chunks[c].firstVertex, int(all.size()));
        mesh.chunkVertices(map, int(c), chunk);
        EXPECT_EQ(chunk.size(), std::size_t(TerrainMesh::kVerticesPerChunk));
        for (const TerrainMesh::Vertex& v : chunk)
            all.push_back(mesh.position(mesh.chunks[c], v));
    }
    return all;
}

/// The height of the drawn full-detail surface at x, z, found among the chunks' triangles.
std::optional<float> drawnHeight(const TerrainMesh& mesh, const std::vector<glm::vec3>& vertices,
                                 float x, float z) {
    const auto& list = mesh.indices(0, TerrainMesh::kAllSkirts);
    for (const auto& chunk : mesh.chunks) {
        if (x < chunk.boundsMin.x || x > chunk.boundsMax.x || z < chunk.boundsMin.z ||
            z > chunk.boundsMax.z)
            continue;
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const glm::vec3& a = vertices[std::size_t(chunk.firstVertex) + list[i]];
            const glm::vec3& b = vertices[std::size_t(chunk.firstVertex) + list[i + 1]];
            const glm::vec3& c = vertices[std::size_t(chunk.firstVertex) + list[i + 2]];
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            if (std::abs(area) < 1e-6f) continue; // skirts and the slivers past the edge
            const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
            const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
            if (u < -1e-5f || v < -1e-5f || u + v > 1.0f + 1e-5f) continue;
            return a.y + u * (b.y - a.y) + v * (c.y - a.y);
        }
    }
    return std::nullopt;
}

TEST(TerrainMeshTest, FullDetailIsTheMapsOwnSurface) {
    const TerrainMap map = hills();
    const TerrainMesh mesh = TerrainMesh::build(map);
    EXPECT_EQ(mesh.chunksX, 2);
    EXPECT_EQ(mesh.chunksZ, 2);
    const auto vertices = allVertices(mesh, map);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(100.1f, 187.9f), z(-39.9f, 70.9f);
    for (int i = 0; i < 150; ++i) {
        const float px = x(rng), pz = z(rng);
        auto drawn = drawnHeight(mesh, vertices, px, pz);
        ASSERT_TRUE(drawn) << px << ", " << pz;
        EXPECT_NEAR(*drawn, map.height(px, pz), 1e-3f) << px << ", " << pz;
    }
}

TEST(TerrainMeshTest, EveryLevelStaysInsideItsChunkAndHangsASkirt) {
    const TerrainMap map = hills();
    const TerrainMesh mesh = TerrainMesh::build(map);
    for (int l = 0; l < TerrainMesh::kLevels; ++l) {
        const auto& list = mesh.indices(l, TerrainMesh::kAllSkirts);
        ASSERT_FALSE(list.empty());
        for (std::uint32_t i : list)
            ASSERT_LT(i, std::uint32_t(TerrainMesh::kVerticesPerChunk)) << "level " << l;
        // Coarser levels draw fewer triangles.
        if (l > 0) {
            EXPECT_LT(list.size(), mesh.indices(l - 1, TerrainMesh::kAllSkirts).size());
        }
        // Each edge's skirt comes alone: two triangles per step along it, none without.
        const std::size_t perEdge = std::size_t(6 * (TerrainMesh::kChunkCells >> l));
        for (unsigned skirts = 0; skirts <= TerrainMesh::kAllSkirts; ++skirts)
            EXPECT_EQ(mesh.indices(l, skirts).size(),
                      mesh.indices(l, 0).size() + perEdge * std::size_t(std::popcount(skirts)))
                << "level " << l << " skirts " << skirts;
    }
    // The chunks of the 2 by 2 map, and the map's sides.
    struct Across {
        int chunk, edge, neighbour;
    };
    const Across across[] = {{0, 0, -1}, {0, 1, 2},  {0, 2, -1}, {0, 3, 1},
                             {3, 0, 1},  {3, 1, -1}, {3, 2, 2},  {3, 3, -1}};
    for (const Across& a : across)
        EXPECT_EQ(mesh.edgeNeighbour(a.chunk, a.edge), a.neighbour) << a.chunk << " " << a.edge;
    // The first skirt runs under the chunk's near edge, metres below it.
    const auto vertices = allVertices(mesh, map);
    for (const auto& chunk : mesh.chunks)
        for (int k = 0; k <= TerrainMesh::kChunkCells; ++k) {
            const glm::vec3 edge = vertices[std::size_t(chunk.firstVertex + k)];
            const glm::vec3 skirt =
                vertices[std::size_t(chunk.firstVertex + TerrainMesh::kGridVertices + k)];
            EXPECT_EQ(glm::vec2(skirt.x, skirt.z), glm::vec2(edge.x, edge.z));
            EXPECT_LT(skirt.y, edge.y - 2.0f);
        }
    EXPECT_EQ(mesh.levelFor(0.0f), 0);
    EXPECT_EQ(mesh.levelFor(1e6f), TerrainMesh::kLevels - 1);
}

} // namespace
} // namespace mh
