#include "platform/render/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace mh {
namespace {

constexpr int kSide = TerrainMesh::kChunkCells + 1;
static_assert(sizeof(TerrainMesh::Vertex) == 6);

/// The ground's normal always points up: its across parts are kept, its height follows from them.
std::array<std::int8_t, 2> packNormal(glm::vec3 n) {
    auto b = [](float v) { return std::int8_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); };
    return {b(n.x), b(n.z)};
}

/// Skirt vertex k of edge e (0: z = 0, 1: z = far, 2: x = 0, 3: x = far) as grid coordinates.
std::pair<int, int> edgeCell(int e, int k) {
    const int far = TerrainMesh::kChunkCells;
    switch (e) {
    case 0:
        return {k, 0};
    case 1:
        return {k, far};
    case 2:
        return {0, k};
    default:
        return {far, k};
    }
}

std::vector<std::uint16_t> levelIndices(int level, unsigned skirts) {
    const int step = 1 << level;
    std::vector<std::uint16_t> out;
    auto grid = [](int x, int z) { return std::uint16_t(z * kSide + x); };
    for (int z = 0; z < TerrainMesh::kChunkCells; z += step)
        for (int x = 0; x < TerrainMesh::kChunkCells; x += step) {
            // Split along (x + 1, z) - (x, z + 1), as the physics height field does.
            std::uint16_t a = grid(x, z), b = grid(x + step, z), c = grid(x, z + step),
                          d = grid(x + step, z + step);
            out.insert(out.end(), {a, c, b, b, c, d});
        }
    for (int e = 0; e < 4; ++e) {
        if (!(skirts & (1u << e))) continue;
        // Edges 1 and 2 run the other way round the chunk: turned, so every skirt faces out as
        // the ground faces up.
        const bool turned = e == 1 || e == 2;
        for (int k = 0; k < TerrainMesh::kChunkCells; k += step) {
            auto [x0, z0] = edgeCell(e, k);
            auto [x1, z1] = edgeCell(e, k + step);
            std::uint16_t g0 = grid(x0, z0), g1 = grid(x1, z1);
            auto s0 = std::uint16_t(TerrainMesh::kGridVertices + e * kSide + k);
            auto s1 = std::uint16_t(s0 + step);
            if (turned)
                out.insert(out.end(), {g0, s0, g1, g1, s0, s1});
            else
                out.insert(out.end(), {g0, g1, s0, g1, s1, s0});
        }
    }
    return out;
}

/// A chunk's heights, kSide by kSide, row by row along z; past the map's far edges the edge's.
using ChunkHeights = std::array<float, std::size_t(kSide* kSide)>;

/// Height at grid point (x, z) on the triangles between a chunk's samples, split as drawn.
float heightOn(const ChunkHeights& h, float x, float z, int cellsX, int cellsZ) {
    const int ix = std::min(int(x), cellsX - 1), iz = std::min(int(z), cellsZ - 1);
    auto at = [&](int gx, int gz) { return h[std::size_t(gz * kSide + gx)]; };
    const float a = at(ix, iz), b = at(ix + 1, iz), c = at(ix, iz + 1), d = at(ix + 1, iz + 1);
    const float u = x - float(ix), v = z - float(iz);
    return u + v <= 1.0f ? a + u * (b - a) + v * (c - a)
                         : d + (1.0f - u) * (c - d) + (1.0f - v) * (b - d);
}

/// The largest height gap between the full grid and level `level`'s triangles, over the whole
/// chunk and along its edges alone; the chunk's first `cellsX` by `cellsZ` cells lie on the map.
struct LevelGap {
    float inside = 0.0f, edge = 0.0f;
};
LevelGap levelGap(const ChunkHeights& h, int level, int cellsX, int cellsZ) {
    const int step = 1 << level;
    LevelGap gap;
    for (int z = 0; z < TerrainMesh::kChunkCells; z += step)
        for (int x = 0; x < TerrainMesh::kChunkCells; x += step) {
            // Corners past the map's edge stand on it, as chunkVertices places them.
            const int x0 = std::min(x, cellsX), x1 = std::min(x + step, cellsX);
            const int z0 = std::min(z, cellsZ), z1 = std::min(z + step, cellsZ);
            if (x0 == x1 || z0 == z1) continue; // past the edge: no area
            // A whole coarse cell holds whole fine ones (both split the same way), so the gap is
            // largest at a sample; one cut short by the edge is searched more finely.
            const bool whole = x1 - x0 == step && z1 - z0 == step;
            const int n = whole ? step : 4 * step;
            const float a = heightOn(h, float(x0), float(z0), cellsX, cellsZ);
            const float b = heightOn(h, float(x1), float(z0), cellsX, cellsZ);
            const float c = heightOn(h, float(x0), float(z1), cellsX, cellsZ);
            const float d = heightOn(h, float(x1), float(z1), cellsX, cellsZ);
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i) {
                    const float u = float(i) / float(n), v = float(j) / float(n);
                    const float coarse = u + v <= 1.0f
                                             ? a + u * (b - a) + v * (c - a)
                                             : d + (1.0f - u) * (c - d) + (1.0f - v) * (b - d);
                    const float fx = float(x0) + u * float(x1 - x0);
                    const float fz = float(z0) + v * float(z1 - z0);
                    const float g = std::abs(heightOn(h, fx, fz, cellsX, cellsZ) - coarse);
                    gap.inside = std::max(gap.inside, g);
                    if (fx == 0.0f || fz == 0.0f || fx == float(TerrainMesh::kChunkCells) ||
                        fz == float(TerrainMesh::kChunkCells))
                        gap.edge = std::max(gap.edge, g);
                }
        }
    return gap;
}

} // namespace

TerrainMesh TerrainMesh::build(const TerrainMap& map) {
    TerrainMesh mesh;
    const int cellsX = map.samplesX() - 1, cellsZ = map.samplesZ() - 1;
    mesh.chunksX = (cellsX + kChunkCells - 1) / kChunkCells;
    mesh.chunksZ = (cellsZ + kChunkCells - 1) / kChunkCells;
    mesh.spacing = map.spacing();
    mesh.chunkSize = float(kChunkCells) * std::max(mesh.spacing.x, mesh.spacing.y);
    mesh.chunks.reserve(std::size_t(mesh.chunksX * mesh.chunksZ));
    float lowest = 1e30f, highest = -1e30f, edgeGap = 0.0f;
    ChunkHeights heights;
    for (int cz = 0; cz < mesh.chunksZ; ++cz)
        for (int cx = 0; cx < mesh.chunksX; ++cx) {
            const int x0 = cx * kChunkCells, z0 = cz * kChunkCells;
            const glm::vec3 corner = map.samplePosition(x0, z0);
            Chunk chunk{int(mesh.chunks.size()) * kVerticesPerChunk,
                        {corner.x, corner.z},
                        glm::vec3(1e30f),
                        glm::vec3(-1e30f),
                        {}};
            for (int z = 0; z < kSide; ++z)
                for (int x = 0; x < kSide; ++x) {
                    const glm::vec3 p =
                        map.samplePosition(std::min(x0 + x, cellsX), std::min(z0 + z, cellsZ));
                    heights[std::size_t(z * kSide + x)] = p.y;
                    chunk.boundsMin = glm::min(chunk.boundsMin, p);
                    chunk.boundsMax = glm::max(chunk.boundsMax, p);
                }
            const int onMapX = std::min(kChunkCells, cellsX - x0);
            const int onMapZ = std::min(kChunkCells, cellsZ - z0);
            for (int l = 1; l < kLevels; ++l) {
                const LevelGap gap = levelGap(heights, l, onMapX, onMapZ);
                chunk.error[std::size_t(l)] = std::max(gap.inside, chunk.error[std::size_t(l - 1)]);
                edgeGap = std::max(edgeGap, gap.edge);
            }
            lowest = std::min(lowest, chunk.boundsMin.y);
            highest = std::max(highest, chunk.boundsMax.y);
            mesh.chunks.push_back(chunk);
        }
    // Deep enough to close the gap any two neighbours' levels leave between their edges (each
    // edge is at most edgeGap off the true one), and a little more for steep ground seen low.
    mesh.skirtDepth = std::max(2.0f + mesh.chunkSize * 0.15f, 2.0f * edgeGap + 0.5f);
    for (Chunk& chunk : mesh.chunks)
        chunk.boundsMin.y -= mesh.skirtDepth;
    if (!mesh.chunks.empty()) {
        mesh.heightBase = lowest - mesh.skirtDepth;
        mesh.heightStep = std::max((highest - mesh.heightBase) / 65535.0f, 1e-6f);
    }
    for (int l = 0; l < kLevels; ++l)
        for (unsigned skirts = 0; skirts <= kAllSkirts; ++skirts)
            mesh.indexLists[std::size_t(l) * (kAllSkirts + 1) + skirts] = levelIndices(l, skirts);
    return mesh;
}

int TerrainMesh::edgeNeighbour(int chunk, int edge) const {
    if (chunk < 0 || chunk >= chunksX * chunksZ) return -1;
    int cx = chunk % chunksX, cz = chunk / chunksX;
    switch (edge) {
    case 0:
        --cz;
        break;
    case 1:
        ++cz;
        break;
    case 2:
        --cx;
        break;
    default:
        ++cx;
    }
    if (cx < 0 || cz < 0 || cx >= chunksX || cz >= chunksZ) return -1;
    return cz * chunksX + cx;
}

void TerrainMesh::chunkVertices(const TerrainMap& map, int chunk, std::vector<Vertex>& out) const {
    out.clear();
    out.reserve(kVerticesPerChunk);
    const int cellsX = map.samplesX() - 1, cellsZ = map.samplesZ() - 1;
    const int x0 = (chunk % chunksX) * kChunkCells, z0 = (chunk / chunksX) * kChunkCells;
    auto at = [&](int x, int z, float drop) {
        const int ix = std::min(x0 + x, cellsX), iz = std::min(z0 + z, cellsZ);
        const float steps = std::round((map.sampleHeight(ix, iz) - drop - heightBase) / heightStep);
        return Vertex{{std::uint8_t(ix - x0), std::uint8_t(iz - z0)},
                      std::int16_t(std::clamp(steps, 0.0f, 65535.0f) - 32768.0f),
                      packNormal(map.sampleNormal(ix, iz))};
    };
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x)
            out.push_back(at(x, z, 0.0f));
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < kSide; ++k) {
            auto [x, z] = edgeCell(e, k);
            out.push_back(at(x, z, skirtDepth));
        }
}

glm::vec3 TerrainMesh::position(const Chunk& chunk, const Vertex& v) const {
    return {chunk.origin.x + float(v.cell[0]) * spacing.x,
            heightBase + (float(v.height) + 32768.0f) * heightStep,
            chunk.origin.y + float(v.cell[1]) * spacing.y};
}

int TerrainMesh::levelFor(const Chunk& chunk, float distance, float pixelsAtOneMetre) const {
    // Full detail out to kFullDetailCells cells, each coarser level on to twice as far: rough
    // ground is drawn no coarser than this.
    int level = 0;
    for (float d = float(kFullDetailCells) * std::max(spacing.x, spacing.y);
         distance > d && level < kLevels - 1; d *= 2.0f)
        ++level;
    if (!(pixelsAtOneMetre > 0.0f)) return level;
    // Smooth ground goes coarser still, as long as the gap stays under kErrorPixels: a gap of g
    // metres at d metres spans at most g / d * pixelsAtOneMetre pixels. Gaps of a couple of
    // millimetres, what rounding leaves on a plane, count as none.
    const float allowed = kErrorPixels * std::max(distance, 0.0f) / pixelsAtOneMetre + 0.002f;
    int smooth = kLevels - 1;
    while (smooth > level && !(chunk.error[std::size_t(smooth)] <= allowed))
        --smooth;
    return smooth;
}

} // namespace mh
