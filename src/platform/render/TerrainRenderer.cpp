#include "platform/render/TerrainRenderer.h"

#include "platform/render/TerrainTextures.h"
#include "platform/terrain/TerrainMap.h"
#include "platform/terrain/TerrainWear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>
#include <vector>

namespace mh {
namespace {

// Metres one detail picture covers; the broad pattern in its alpha repeats kBroad times wider.
constexpr float kTile = 5.0f, kBroad = 9.0f;
const std::string kTileGlsl = "const float kTile = " + std::to_string(kTile) +
                              ";\nconst float kBroad = " + std::to_string(kBroad) + ";\n";

// A vertex holds its cell in the chunk and a height step count; see TerrainMesh::position. Its
// chunk follows from its number, as chunks lie in rows one after another: so every chunk shares
// one set of uniforms and all of them go to the driver in a call or two (see drawInPieces).
const std::string kVertexShader = std::string(R"(#version 330 core
layout(location = 0) in vec2 aCell;
layout(location = 1) in vec2 aNormal; // x, z; the ground's normal points up
layout(location = 2) in float aHeight;
uniform mat4 uViewProjection;
uniform vec2 uMapOrigin;
uniform ivec2 uChunks; // chunks in a row, vertices per chunk
uniform vec2 uSpacing;
uniform vec2 uHeight; // base, step
uniform sampler2DArray uDetails;
uniform float uBroadLevel; // the broad pattern's mip level whose texels match the vertices'
uniform vec3 uToSun;
out vec2 vGround; // world x, z
out vec2 vFacingUp; // the cosine toward the sun, the normal's height
out float vBroad;
)") + WorldLighting::kVertexGlsl + R"(
const float kBroadLayer = )" + std::to_string(TerrainTextures::kBroadLayer) +
                                  R"(.0;
const float kChunkCells = )" + std::to_string(TerrainMesh::kChunkCells) +
                                  R"(.0;
)" + kTileGlsl + R"(
void main() {
    int chunk = gl_VertexID / uChunks.y;
    vec2 cell = aCell + vec2(chunk % uChunks.x, chunk / uChunks.x) * kChunkCells;
    vec3 world = vec3(uMapOrigin.x + cell.x * uSpacing.x, uHeight.x + (aHeight + 32768.0) * uHeight.y,
                      uMapOrigin.y + cell.y * uSpacing.y);
    vGround = world.xz;
    // The ground bends gently between corners: its light per corner is as good as per pixel.
    vec3 n = normalize(vec3(aNormal.x, sqrt(max(1.0 - dot(aNormal, aNormal), 0.0)), aNormal.y));
    vFacingUp = vec2(max(dot(n, uToSun), 0.0), n.y);
    // The broad light-and-dark changes over tens of metres: a corner's value is as good as a
    // pixel's, and a picture fewer for every pixel.
    vBroad = 0.8 + 0.4 * textureLod(uDetails, vec3(world.xz / (kTile * kBroad), kBroadLayer), uBroadLevel).a;
    passWorldLight(world, n);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string kFragmentShader = std::string(R"(#version 330 core
in vec2 vGround;
in vec2 vFacingUp;
in float vBroad;
uniform vec2 uMapOrigin;
uniform vec2 uMapSize;
uniform sampler2D uMaterials;
uniform sampler2DArray uDetails;
uniform sampler2D uWear;
out vec4 fragColor;
)") + WorldLighting::kGlsl + TerrainTextures::kGlsl +
                                    kTileGlsl + R"(
void main() {
    vec2 mapUv = (vGround - uMapOrigin) / uMapSize;
    vec4 w = texture(uMaterials, mapUv); // weights summing to one, see upload()
    vec2 uv = vGround / kTile;
    vec3 base = groundColour(texture(uDetails, vec3(uv, 0)), texture(uDetails, vec3(uv, 1)), w);
    base *= vBroad;
    // Wheel tracks: pressed darker, most of all in mud.
    base *= 1.0 - texture(uWear, mapUv).r * (0.3 + 0.25 * w.b);
    fragColor = vec4(worldFog(worldLightFacing(base, vFacingUp.x, vFacingUp.y, sunShadow())), 1.0);
}
)";

/// The view volume's six planes (inward normals), for throwing away chunks out of sight.
struct Planes {
    std::array<glm::vec4, 6> p;
    explicit Planes(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        for (int i = 0; i < 3; ++i) {
            p[std::size_t(2 * i)] = t[3] + t[i];
            p[std::size_t(2 * i + 1)] = t[3] - t[i];
        }
        for (glm::vec4& plane : p)
            plane /= glm::length(glm::vec3(plane));
    }
    /// False only when the box lies wholly outside one plane: its corner farthest along the
    /// plane's normal is behind it.
    bool touchesBox(const glm::vec3& lo, const glm::vec3& hi) const {
        for (const glm::vec4& plane : p) {
            const glm::vec3 corner(plane.x > 0.0f ? hi.x : lo.x, plane.y > 0.0f ? hi.y : lo.y,
                                   plane.z > 0.0f ? hi.z : lo.z);
            if (glm::dot(glm::vec3(plane), corner) + plane.w < 0.0f) return false;
        }
        return true;
    }
};

/// Scales four weights so they sum to 255, the rounding left to the largest; all zero stays so.
void normaliseWeights(std::uint8_t* w) {
    const int sum = w[0] + w[1] + w[2] + w[3];
    if (sum == 0 || sum == 255) return;
    int scaled = 0, largest = 0;
    for (int i = 0; i < 4; ++i) {
        w[i] = std::uint8_t((w[i] * 255 + sum / 2) / sum);
        scaled += w[i];
        if (w[i] > w[largest]) largest = i;
    }
    w[largest] = std::uint8_t(w[largest] + 255 - scaled);
}

gl::Texture detailTextures(const TerrainTextures& pictures) {
    gl::Texture t = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D_ARRAY, t.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, TerrainTextures::kSize, TerrainTextures::kSize,
                 TerrainTextures::kLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE, pictures.layers.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // One mip level per sample: the ground looks the same and costs half the texel reads.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    return t;
}

} // namespace

std::optional<TerrainRenderer> TerrainRenderer::create(const TerrainTextures& pictures) {
    auto program = ShaderProgram::build("terrain", kVertexShader.c_str(), kFragmentShader.c_str());
    if (!program) return std::nullopt;
    return TerrainRenderer(std::move(*program), detailTextures(pictures));
}

TerrainRenderer::TerrainRenderer(ShaderProgram program, gl::Texture details)
    : program_(std::move(program)), details_(std::move(details)) {
    u_.viewProjection = program_.uniform("uViewProjection");
    u_.chunks = program_.uniform("uChunks");
    u_.broadLevel = program_.uniform("uBroadLevel");
    u_.spacing = program_.uniform("uSpacing");
    u_.height = program_.uniform("uHeight");
    u_.mapOrigin = program_.uniform("uMapOrigin");
    u_.mapSize = program_.uniform("uMapSize");
    u_.materials = program_.uniform("uMaterials");
    u_.details = program_.uniform("uDetails");
    u_.wear = program_.uniform("uWear");
    u_.light = WorldLighting::Uniforms::of(program_);
}

void TerrainRenderer::upload(const std::shared_ptr<const TerrainMap>& map) {
    map_ = map;
    mesh_ = TerrainMesh::build(*map);
    vao_ = gl::makeVertexArray();
    vertices_ = gl::makeBuffer();
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    using V = TerrainMesh::Vertex;
    // Filled a chunk at a time: a CPU copy of the whole ground would double its memory at load.
    constexpr GLsizeiptr kChunkBytes = TerrainMesh::kVerticesPerChunk * GLsizeiptr(sizeof(V));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh_.chunks.size()) * kChunkBytes, nullptr,
                 GL_STATIC_DRAW);
    std::vector<V> chunkVertices;
    for (std::size_t c = 0; c < mesh_.chunks.size(); ++c) {
        mesh_.chunkVertices(*map, int(c), chunkVertices);
        glBufferSubData(GL_ARRAY_BUFFER, GLsizeiptr(c) * kChunkBytes, kChunkBytes,
                        chunkVertices.data());
    }
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, cell)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_SHORT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, height)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_BYTE, GL_TRUE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, normal)));
    drawn_ = gl::makeBuffer();
    drawnCapacity_ = 0;
    levels_.assign(mesh_.chunks.size(), -1);
    // Room for every chunk at once, so no turn of the camera grows a list mid-drive.
    inView_.reserve(mesh_.chunks.size());
    lists_.reserve(mesh_.chunks.size());
    glBindVertexArray(0);

    materials_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, materials_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Weights scaled to sum to one here, once, rather than divided by their sum in every pixel;
    // a row at a time, so no second copy of the whole picture is held.
    const int width = map->materialWidth(), height = map->materialHeight();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<std::uint8_t> row(std::size_t(width) * 4);
    for (int z = 0; z < height; ++z) {
        const std::uint8_t* source = map->materials().data() + std::size_t(z) * row.size();
        std::copy(source, source + row.size(), row.begin());
        for (std::size_t x = 0; x < row.size(); x += 4)
            normaliseWeights(&row[x]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, z, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TerrainRenderer::updateWear(TerrainWear* wear) {
    if (!wear) return;
    glBindTexture(GL_TEXTURE_2D, wear_ ? wear_.get() : 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (wear != wearSource_ || !wear_) {
        wearSource_ = wear;
        wear_ = gl::makeTexture();
        glBindTexture(GL_TEXTURE_2D, wear_.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, wear->width(), wear->height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, wear->texels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        wear->takeChangedRows();
    } else if (auto rows = wear->takeChangedRows()) {
        const std::size_t first = std::size_t(rows->first) * std::size_t(wear->width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, wear->width(),
                        rows->second - rows->first + 1, GL_RED, GL_UNSIGNED_BYTE,
                        wear->texels().data() + first);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TerrainRenderer::drawInPieces(std::size_t count) {
    std::size_t done = 0;
    for (int piece = 1; piece <= kPieces; ++piece) {
        const std::size_t end = piece == kPieces ? count : count * piece / kPieces / 3 * 3;
        glDrawElements(GL_TRIANGLES, GLsizei(end - done), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(done * sizeof(GLuint)));
        done = end;
        // A software rasteriser starts on what it has been handed; the rest is sent meanwhile.
        if (piece < kPieces) glFlush();
    }
}

void TerrainRenderer::draw(const std::shared_ptr<const TerrainMap>& map, TerrainWear* wear,
                           const glm::mat4& viewProjection, const glm::vec3& eye,
                           float drawDistance, float pixelsAtOneMetre,
                           const WorldLighting& lighting) {
    if (!map) return;
    if (map != map_) upload(map);
    updateWear(wear);
    glUseProgram(program_.id());
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform2fv(u_.spacing, 1, glm::value_ptr(mesh_.spacing));
    glUniform2f(u_.height, mesh_.heightBase, mesh_.heightStep);
    glUniform2fv(u_.mapOrigin, 1, glm::value_ptr(map->settings().origin));
    glUniform2fv(u_.mapSize, 1, glm::value_ptr(map->settings().size));
    glUniform2i(u_.chunks, mesh_.chunksX, TerrainMesh::kVerticesPerChunk);
    const float broadTexel = kTile * kBroad / float(TerrainTextures::kSize);
    glUniform1f(u_.broadLevel,
                std::max(0.0f, std::log2(std::max(mesh_.spacing.x, mesh_.spacing.y) / broadTexel)));
    glUniform1i(u_.materials, 0);
    glUniform1i(u_.details, 1);
    glUniform1i(u_.wear, 2);
    lighting.apply(u_.light, eye);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, materials_.get());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, details_.get());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, wear ? wear_.get() : 0);
    glActiveTexture(GL_TEXTURE0);

    // The ground faces up and its skirts out, turning clockwise on screen under the left-handed
    // view: the backs of hills are dropped before they cost anything.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_.get());
    const Planes frustum(viewProjection);
    inView_.clear();
    for (const TerrainMesh::Chunk& c : mesh_.chunks) {
        if (!frustum.touchesBox(c.boundsMin, c.boundsMax)) continue;
        const float distance =
            glm::length(glm::max(glm::max(c.boundsMin - eye, eye - c.boundsMax), glm::vec3(0)));
        if (distance <= drawDistance) inView_.push_back({distance, &c});
    }
    // Nearest first: a hill hides the ground behind it before that is shaded.
    std::sort(inView_.begin(), inView_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::fill(levels_.begin(), levels_.end(), std::int8_t(-1));
    for (const auto& [distance, c] : inView_)
        levels_[std::size_t(c - mesh_.chunks.data())] =
            std::int8_t(mesh_.levelFor(*c, distance, pixelsAtOneMetre));
    lists_.clear();
    std::size_t count = 0;
    for (const auto& [distance, c] : inView_) {
        const int chunk = int(c - mesh_.chunks.data());
        const int level = levels_[std::size_t(chunk)];
        // Neighbours at the same level share their edge exactly; one at another level may leave
        // a crack. Toward a neighbour not drawn there is nothing to crack against: it is out of
        // view, or past the draw distance where the skirt would show its back. The map's sides
        // keep theirs, for an eye outside the map.
        unsigned skirts = 0;
        for (int e = 0; e < 4; ++e) {
            const int other = mesh_.edgeNeighbour(chunk, e);
            const int across = other < 0 ? -2 : levels_[std::size_t(other)];
            if (across != level && across != -1) skirts |= 1u << e;
        }
        lists_.push_back(&mesh_.indices(level, skirts));
        count += lists_.back()->size();
    }
    if (count > 0) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, drawn_.get());
        if (count > drawnCapacity_) {
            drawnCapacity_ = count + count / 2;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(drawnCapacity_ * sizeof(GLuint)),
                         nullptr, GL_STREAM_DRAW);
        }
        // Written straight into the driver's buffer: no copy of the indices is kept here.
        auto* out = static_cast<GLuint*>(
            glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(count * sizeof(GLuint)),
                             GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        if (out) {
            for (std::size_t i = 0; i < lists_.size(); ++i) {
                const auto first = GLuint(inView_[i].second->firstVertex);
                for (const std::uint16_t index : *lists_[i])
                    *out++ = first + index;
            }
            if (glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE) drawInPieces(count);
        }
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

} // namespace mh
