#include "platform/render/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace mh {
namespace {

constexpr int kSide = TerrainMesh::kChunkCells + 1;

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

std::vector<std::uint32_t> levelIndices(int level) {
    const int step = 1 << level;
    std::vector<std::uint32_t> out;
    auto grid = [](int x, int z) { return std::uint32_t(z * kSide + x); };
    for (int z = 0; z < TerrainMesh::kChunkCells; z += step)
        for (int x = 0; x < TerrainMesh::kChunkCells; x += step) {
            // Split along (x + 1, z) - (x, z + 1), as the physics height field does.
            std::uint32_t a = grid(x, z), b = grid(x + step, z), c = grid(x, z + step),
                          d = grid(x + step, z + step);
            out.insert(out.end(), {a, c, b, b, c, d});
        }
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < TerrainMesh::kChunkCells; k += step) {
            auto [x0, z0] = edgeCell(e, k);
            auto [x1, z1] = edgeCell(e, k + step);
            std::uint32_t g0 = grid(x0, z0), g1 = grid(x1, z1);
            std::uint32_t s0 = std::uint32_t(TerrainMesh::kGridVertices + e * kSide + k);
            std::uint32_t s1 = s0 + std::uint32_t(step);
            out.insert(out.end(), {g0, g1, s0, g1, s1, s0});
        }
    return out;
}

} // namespace

TerrainMesh TerrainMesh::build(const TerrainMap& map) {
    TerrainMesh mesh;
    const int cellsX = map.samplesX() - 1, cellsZ = map.samplesZ() - 1;
    mesh.chunksX = (cellsX + kChunkCells - 1) / kChunkCells;
    mesh.chunksZ = (cellsZ + kChunkCells - 1) / kChunkCells;
    mesh.chunkSize = float(kChunkCells) * std::max(map.spacing().x, map.spacing().y);
    // Deep enough to close the gap a coarser neighbour leaves on steep ground.
    mesh.skirtDepth = 2.0f + mesh.chunkSize * 0.15f;
    mesh.chunks.reserve(std::size_t(mesh.chunksX * mesh.chunksZ));
    for (int cz = 0; cz < mesh.chunksZ; ++cz)
        for (int cx = 0; cx < mesh.chunksX; ++cx) {
            Chunk chunk{int(mesh.chunks.size()) * kVerticesPerChunk, glm::vec3(1e30f),
                        glm::vec3(-1e30f)};
            for (int z = 0; z < kSide; ++z)
                for (int x = 0; x < kSide; ++x) {
                    const glm::vec3 p = map.samplePosition(std::min(cx * kChunkCells + x, cellsX),
                                                           std::min(cz * kChunkCells + z, cellsZ));
                    chunk.boundsMin = glm::min(chunk.boundsMin, p);
                    chunk.boundsMax = glm::max(chunk.boundsMax, p);
                }
            chunk.boundsMin.y -= mesh.skirtDepth;
            mesh.chunks.push_back(chunk);
        }
    for (int l = 0; l < kLevels; ++l)
        mesh.indices[std::size_t(l)] = levelIndices(l);
    return mesh;
}

void TerrainMesh::chunkVertices(const TerrainMap& map, int chunk, std::vector<Vertex>& out) const {
    out.clear();
    out.reserve(kVerticesPerChunk);
    const int cellsX = map.samplesX() - 1, cellsZ = map.samplesZ() - 1;
    const int x0 = (chunk % chunksX) * kChunkCells, z0 = (chunk / chunksX) * kChunkCells;
    auto at = [&](int x, int z) {
        const int ix = std::min(x0 + x, cellsX), iz = std::min(z0 + z, cellsZ);
        return Vertex{map.samplePosition(ix, iz), packNormal(map.sampleNormal(ix, iz))};
    };
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x)
            out.push_back(at(x, z));
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < kSide; ++k) {
            auto [x, z] = edgeCell(e, k);
            Vertex v = at(x, z);
            v.position.y -= skirtDepth;
            out.push_back(v);
        }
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
