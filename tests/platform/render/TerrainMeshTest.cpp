#include "platform/render/TerrainMesh.h"

#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace mh {
namespace {

constexpr int kSamplesX = 45, kSamplesZ = 38;

/// 45 x 38 samples of heights from `height(x, z)`: the far chunks cut short by the map's edge.
template <class Height> TerrainMap mapOf(Height height) {
    MapSettings s;
    s.origin = {100, -40};
    s.size = {88, 111};
    std::vector<float> heights;
    for (int z = 0; z < kSamplesZ; ++z)
        for (int x = 0; x < kSamplesX; ++x)
            heights.push_back(height(x, z));
    return TerrainMap(s, kSamplesX, kSamplesZ, heights, 1, 1, {255, 0, 0, 0});
}

TerrainMap hills() {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> h(-3.0f, 9.0f);
    return mapOf([&](int, int) { return h(rng); });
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

/// The height of the surface drawn at `level` at x, z, found among the triangles of `only` (or
/// of every chunk).
std::optional<float> drawnHeight(const TerrainMesh& mesh, const std::vector<glm::vec3>& vertices,
                                 float x, float z, int level = 0,
                                 const TerrainMesh::Chunk* only = nullptr) {
    const auto& list = mesh.indices(level, TerrainMesh::kAllSkirts);
    for (const auto& chunk : mesh.chunks) {
        if (x < chunk.boundsMin.x || x > chunk.boundsMax.x || z < chunk.boundsMin.z ||
            z > chunk.boundsMax.z || (only && only != &chunk))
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
    constexpr int k = TerrainMesh::kChunkCells;
    EXPECT_EQ(mesh.chunksX, (kSamplesX - 1 + k - 1) / k);
    EXPECT_EQ(mesh.chunksZ, (kSamplesZ - 1 + k - 1) / k);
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
    // The first and last chunks' neighbours, and the map's sides.
    struct Across {
        int chunk, edge, neighbour;
    };
    const int row = mesh.chunksX, last = int(mesh.chunks.size()) - 1;
    const Across across[] = {{0, 0, -1},          {0, 1, row},           {0, 2, -1},
                             {0, 3, 1},           {last, 0, last - row}, {last, 1, -1},
                             {last, 2, last - 1}, {last, 3, -1}};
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
            EXPECT_NEAR(skirt.y, edge.y - mesh.skirtDepth, 1e-3f);
        }
}

TEST(TerrainMeshTest, TrianglesFaceUpAndSkirtsOutSoBackFacesCanBeCulled) {
    const TerrainMap map = hills();
    const TerrainMesh mesh = TerrainMesh::build(map);
    const auto vertices = allVertices(mesh, map);
    for (int l = 0; l < TerrainMesh::kLevels; ++l) {
        const auto& list = mesh.indices(l, TerrainMesh::kAllSkirts);
        for (const auto& chunk : mesh.chunks) {
            const glm::vec3 centre = (chunk.boundsMin + chunk.boundsMax) * 0.5f;
            auto at = [&](std::size_t i) {
                return vertices[std::size_t(chunk.firstVertex) + list[i]];
            };
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                const glm::vec3 a = at(i), b = at(i + 1), c = at(i + 2);
                const glm::vec3 n = glm::cross(b - a, c - a); // the way a mesh's outside turns
                if (glm::length(n) < 1e-6f) continue;         // slivers past the map's edge
                const bool skirt = list[i] >= TerrainMesh::kGridVertices ||
                                   list[i + 1] >= TerrainMesh::kGridVertices ||
                                   list[i + 2] >= TerrainMesh::kGridVertices;
                if (!skirt) {
                    EXPECT_GT(n.y, 0.0f) << "level " << l << " triangle " << i / 3;
                } else {
                    const glm::vec3 out = (a + b + c) / 3.0f - centre;
                    EXPECT_GT(n.x * out.x + n.z * out.z, 0.0f)
                        << "level " << l << " skirt " << i / 3;
                }
            }
        }
    }
}

TEST(TerrainMeshTest, EachLevelsGapBoundsItsDistanceFromTheFullGrid) {
    const TerrainMap map = hills();
    const TerrainMesh mesh = TerrainMesh::build(map);
    const auto vertices = allVertices(mesh, map);
    std::mt19937 rng(3);
    for (const auto& chunk : mesh.chunks) {
        EXPECT_EQ(chunk.error[0], 0.0f);
        std::uniform_real_distribution<float> x(chunk.boundsMin.x, chunk.boundsMax.x),
            z(chunk.boundsMin.z, chunk.boundsMax.z);
        for (int l = 1; l < TerrainMesh::kLevels; ++l) {
            EXPECT_GE(chunk.error[std::size_t(l)], chunk.error[std::size_t(l - 1)]);
            float seen = 0.0f;
            for (int i = 0; i < 200; ++i) {
                const float px = x(rng), pz = z(rng);
                auto coarse = drawnHeight(mesh, vertices, px, pz, l, &chunk);
                ASSERT_TRUE(coarse);
                seen = std::max(seen, std::abs(*coarse - map.height(px, pz)));
            }
            EXPECT_LE(seen, chunk.error[std::size_t(l)] + 1e-3f) << "level " << l;
            // Rough ground: the coarse levels are metres off, and the gap says so.
            EXPECT_GT(seen, 0.3f * chunk.error[std::size_t(l)]) << "level " << l;
        }
    }
}

TEST(TerrainMeshTest, SmoothGroundGoesCoarseCloseByAndRoughGroundFollowsDistance) {
    constexpr float kPixelsAtOneMetre = 620.0f; // 720 lines, a 60 degree view
    const TerrainMap flat = mapOf([](int, int) { return 4.0f; });
    // A plane leans, but is as flat to the coarse triangles as level ground.
    const TerrainMap slope = mapOf([](int x, int z) { return 0.7f * float(x) - 0.3f * float(z); });
    for (const TerrainMap* map : {&flat, &slope}) {
        const TerrainMesh mesh = TerrainMesh::build(*map);
        for (const auto& chunk : mesh.chunks)
            EXPECT_EQ(mesh.levelFor(chunk, 0.0f, kPixelsAtOneMetre), TerrainMesh::kLevels - 1);
    }
    // Rough ground gets full detail out to kFullDetailCells cells (3 m here), then a level less
    // each time the distance doubles.
    const TerrainMesh rough = TerrainMesh::build(hills());
    const float near = float(TerrainMesh::kFullDetailCells) * 3.0f;
    const struct {
        float distance;
        int level;
    } bands[] = {{0.0f, 0},
                 {near - 1.0f, 0},
                 {near + 1.0f, 1},
                 {2.0f * near + 1.0f, 2},
                 {4.0f * near + 1.0f, 3},
                 {8.0f * near + 1.0f, 4},
                 {1e6f, 4}};
    for (const auto& chunk : rough.chunks)
        for (const auto& band : bands) {
            EXPECT_EQ(rough.levelFor(chunk, band.distance, kPixelsAtOneMetre), band.level)
                << band.distance;
            // A projection gone bad (a zero-sized window) falls back on distance alone.
            EXPECT_EQ(rough.levelFor(chunk, band.distance, 0.0f), band.level);
            EXPECT_EQ(rough.levelFor(chunk, band.distance, std::nanf("")), band.level);
        }
    // Gentle waves a few centimetres high: coarser than distance asks for where the gap is under
    // kErrorPixels, never finer, and coarser with distance.
    const TerrainMap waves = mapOf(
        [](int x, int z) { return 0.05f * std::sin(float(x) * 0.9f) * std::cos(float(z) * 0.7f); });
    const TerrainMesh mesh = TerrainMesh::build(waves);
    const TerrainMesh::Chunk& chunk = mesh.chunks[0];
    int previous = 0;
    bool coarserThanDistance = false;
    for (float d = 1.0f; d < 1e5f; d *= 1.2f) {
        const int level = mesh.levelFor(chunk, d, kPixelsAtOneMetre);
        const int byDistance = rough.levelFor(rough.chunks[0], d, kPixelsAtOneMetre);
        EXPECT_GE(level, byDistance) << d;
        EXPECT_GE(level, previous) << d;
        if (level > byDistance) {
            coarserThanDistance = true;
            EXPECT_LE(chunk.error[std::size_t(level)] * kPixelsAtOneMetre / d,
                      TerrainMesh::kErrorPixels + 0.002f * kPixelsAtOneMetre / d)
                << d;
        }
        previous = level;
    }
    EXPECT_TRUE(coarserThanDistance);
    EXPECT_EQ(mesh.levelFor(chunk, 0.5f, kPixelsAtOneMetre), 0); // right over the waves
}

TEST(TerrainMeshTest, NeighboursAtAnyTwoLevelsLeaveNoGapTheirSkirtsDoNotClose) {
    // Rough ground, and a steep ridge across the chunks' edges: the widest gaps coarse levels make.
    const TerrainMap rough = hills();
    const TerrainMap ridge =
        mapOf([](int x, int z) { return (x + z) % 7 == 0 ? 25.0f : 0.5f * float(z); });
    for (const TerrainMap* map : {&rough, &ridge}) {
        const TerrainMesh mesh = TerrainMesh::build(*map);
        const auto vertices = allVertices(mesh, *map);
        for (int a = 0; a < int(mesh.chunks.size()); ++a)
            for (int edge : {1, 3}) { // each shared edge once: the one toward +z or +x
                const int b = mesh.edgeNeighbour(a, edge);
                if (b < 0) continue;
                const auto& ca = mesh.chunks[std::size_t(a)];
                const auto& cb = mesh.chunks[std::size_t(b)];
                for (int la = 0; la < TerrainMesh::kLevels; ++la)
                    for (int lb = 0; lb < TerrainMesh::kLevels; ++lb)
                        for (int k = 0; k <= 4 * TerrainMesh::kChunkCells; ++k) {
                            // Points along the shared edge, a hair inside either chunk.
                            const float t = float(k) / float(4 * TerrainMesh::kChunkCells);
                            const glm::vec3 &lo = ca.boundsMin, &hi = ca.boundsMax;
                            const glm::vec2 p =
                                edge == 1 ? glm::vec2(std::lerp(lo.x, hi.x, t), cb.origin.y)
                                          : glm::vec2(cb.origin.x, std::lerp(lo.z, hi.z, t));
                            const glm::vec2 in =
                                edge == 1 ? glm::vec2(0, 1e-3f) : glm::vec2(1e-3f, 0);
                            auto ha = drawnHeight(mesh, vertices, p.x - in.x, p.y - in.y, la, &ca);
                            auto hb = drawnHeight(mesh, vertices, p.x + in.x, p.y + in.y, lb, &cb);
                            ASSERT_TRUE(ha && hb) << a << " " << b;
                            // The higher edge's skirt hangs skirtDepth down: past the lower one.
                            EXPECT_LE(std::abs(*ha - *hb), mesh.skirtDepth - 0.1f)
                                << "chunks " << a << "/" << b << " levels " << la << "/" << lb;
                        }
            }
    }
}

} // namespace
} // namespace mh
