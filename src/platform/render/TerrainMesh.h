#pragma once

#include "platform/terrain/TerrainMap.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// The terrain cut into square chunks for drawing, each with five levels of detail. Every chunk
/// has the same vertex layout, so one index list per level serves them all: a full grid of
/// samples, then the same edge vertices again lowered into a skirt that hides the cracks where
/// neighbours of different detail meet. At full detail the triangles are the physics' own, to
/// within half a height step (a fraction of a millimetre); a coarser level is only drawn where
/// its gap to them stays under a pixel or so on screen. The wheels ride the physics' height
/// field, never this mesh, so the coarse levels change what is seen, not what is driven on.
/// Seen from outside the chunk (and the ground from above), every triangle winds the same way,
/// so the ground can be drawn with back faces culled.
struct TerrainMesh {
    static constexpr int kChunkCells = 16; // cells along a chunk's side at full detail
    static constexpr int kLevels = 5;      // detail level l keeps every 2^l-th sample
    static constexpr int kGridVertices = (kChunkCells + 1) * (kChunkCells + 1);
    static constexpr int kVerticesPerChunk = kGridVertices + 4 * (kChunkCells + 1);
    /// Which of a chunk's four edges hang a skirt, one bit each (see edgeNeighbour): only an
    /// edge whose neighbour is drawn at another level, or not drawn, can show a crack.
    static constexpr unsigned kAllSkirts = 0xF;
    static_assert(kVerticesPerChunk <= 65536, "a chunk's vertices are numbered in 16 bits");
    /// Cells out from the eye drawn at full detail, whatever the ground's shape.
    static constexpr int kFullDetailCells = 16;
    /// The largest gap, in pixels on screen, a level coarser than distance asks for may leave to
    /// the full grid.
    static constexpr float kErrorPixels = 1.0f;

    /// Eight bytes: x and z follow from the sample's place in its chunk, the height is a step
    /// count over the map's lowest point; half what a float position takes.
    struct Vertex {
        std::array<std::uint8_t, 2> cell;  // sample (x, z) within the chunk, 0..kChunkCells
        std::int16_t height;               // heightBase + (height + 32768) * heightStep metres
        std::array<std::int8_t, 2> normal; // the unit normal's x and z as signed bytes; y > 0
    };
    struct Chunk {
        int firstVertex;
        glm::vec2 origin; // world x, z of the chunk's cell (0, 0)
        glm::vec3 boundsMin, boundsMax;
        /// Per level, the largest height gap in metres between that level's surface and the full
        /// grid, at least that of every finer level (so the gaps grow with the level).
        std::array<float, kLevels> error;
    };

    int chunksX = 0, chunksZ = 0;
    float chunkSize = 0.0f; // metres along the larger side of a chunk
    float skirtDepth = 0.0f;
    glm::vec2 spacing{1.0f}; // metres between samples along x and z
    float heightBase = 0.0f; // the lowest skirt's height
    float heightStep = 1.0f; // metres per height step
    std::vector<Chunk> chunks;
    /// Per level and skirt set (level * 16 + skirts), into one chunk.
    std::array<std::vector<std::uint16_t>, kLevels*(kAllSkirts + 1)> indexLists;

    /// The chunks and index lists. The vertices are made one chunk at a time by chunkVertices,
    /// so the whole ground never sits in memory beside its GPU copy.
    static TerrainMesh build(const TerrainMap& map);
    /// Chunk `chunk`'s kVerticesPerChunk vertices into `out` (replacing what it held). Samples
    /// past the map's far edges repeat the edge, giving flat slivers nobody sees.
    void chunkVertices(const TerrainMap& map, int chunk, std::vector<Vertex>& out) const;
    /// Where a vertex of `chunk` stands, as the vertex shader places it.
    glm::vec3 position(const Chunk& chunk, const Vertex& v) const;
    /// The detail level for `chunk`, whose nearest point is `distance` metres from the eye: by
    /// distance, or coarser where that stays within kErrorPixels of the full grid on screen.
    /// `pixelsAtOneMetre` is how many pixels a metre spans face-on at a metre from the eye: half
    /// the viewport's height times the projection's vertical scale.
    int levelFor(const Chunk& chunk, float distance, float pixelsAtOneMetre) const;
    /// The triangles of a chunk drawn at `level` with skirts on the edges in `skirts`.
    const std::vector<std::uint16_t>& indices(int level, unsigned skirts) const {
        return indexLists[std::size_t(level) * (kAllSkirts + 1) + (skirts & kAllSkirts)];
    }
    /// The chunk across edge `edge` (0: z = 0, 1: z = far, 2: x = 0, 3: x = far) of chunk
    /// `chunk`, or -1 past the map's side.
    int edgeNeighbour(int chunk, int edge) const;
};

} // namespace mh
