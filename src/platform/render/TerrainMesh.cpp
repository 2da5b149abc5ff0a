#include "platform/render/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace mh {
namespace {

constexpr int kSide = TerrainMesh::kChunkCells + 1;
static_assert(sizeof(TerrainMesh::Vertex) == 8);

std::array<std::int8_t, 4> packNormal(glm::vec3 n) {
    auto b = [](float v) { return std::int8_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); };
    return {b(n.x), b(n.y), b(n.z), 0};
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
        for (int k = 0; k < TerrainMesh::kChunkCells; k += step) {
            auto [x0, z0] = edgeCell(e, k);
            auto [x1, z1] = edgeCell(e, k + step);
            std::uint16_t g0 = grid(x0, z0), g1 = grid(x1, z1);
            auto s0 = std::uint16_t(TerrainMesh::kGridVertices + e * kSide + k);
            auto s1 = std::uint16_t(s0 + step);
            out.insert(out.end(), {g0, g1, s0, g1, s1, s0});
        }
    }
    return out;
}

} // namespace

TerrainMesh TerrainMesh::build(const TerrainMap& map) {
    TerrainMesh mesh;
    const int cellsX = map.samplesX() - 1, cellsZ = map.samplesZ() - 1;
    mesh.chunksX = (cellsX + kChunkCells - 1) / kChunkCells;
    mesh.chunksZ = (cellsZ + kChunkCells - 1) / kChunkCells;
    mesh.spacing = map.spacing();
    mesh.chunkSize = float(kChunkCells) * std::max(mesh.spacing.x, mesh.spacing.y);
    // Deep enough to close the gap a coarser neighbour leaves on steep ground.
    mesh.skirtDepth = 2.0f + mesh.chunkSize * 0.15f;
    mesh.chunks.reserve(std::size_t(mesh.chunksX * mesh.chunksZ));
    float lowest = 1e30f, highest = -1e30f;
    for (int cz = 0; cz < mesh.chunksZ; ++cz)
        for (int cx = 0; cx < mesh.chunksX; ++cx) {
            const int x0 = cx * kChunkCells, z0 = cz * kChunkCells;
            const glm::vec3 corner = map.samplePosition(x0, z0);
            Chunk chunk{int(mesh.chunks.size()) * kVerticesPerChunk,
                        {corner.x, corner.z},
                        glm::vec3(1e30f),
                        glm::vec3(-1e30f)};
            for (int z = 0; z < kSide; ++z)
                for (int x = 0; x < kSide; ++x) {
                    const glm::vec3 p =
                        map.samplePosition(std::min(x0 + x, cellsX), std::min(z0 + z, cellsZ));
                    chunk.boundsMin = glm::min(chunk.boundsMin, p);
                    chunk.boundsMax = glm::max(chunk.boundsMax, p);
                }
            lowest = std::min(lowest, chunk.boundsMin.y);
            highest = std::max(highest, chunk.boundsMax.y);
            chunk.boundsMin.y -= mesh.skirtDepth;
            mesh.chunks.push_back(chunk);
        }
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

int TerrainMesh::levelFor(float distance) const {
    // Full detail only close by; beyond a chunk away the coarser grid is within a pixel or two.
    const float near = chunkSize;
    int level = 0;
    for (float d = near; distance > d && level < kLevels - 1; d *= 2.0f)
        ++level;
    return level;
}

} // namespace mh
