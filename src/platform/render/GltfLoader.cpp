/*
 * Turns a binary glTF file into one MeshData with all transforms already applied to its vertices.
 * The bytes are parsed by tinygltf with its file access replaced by refusals, then MeshBuilder
 * walks the scene's nodes down to their primitives and copies out vertices, indices, materials and
 * textures. Every accessor is read through AccessorView, which checks its range once so that
 * element reads need no checks. The shared error string doubles as a failure flag and must be
 * empty before building starts.
 */
#include "platform/render/GltfLoader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <tiny_gltf.h>

namespace mh {
namespace {

namespace tg = tinygltf;

// Self-contained files only: a buffer or image that names another file could reach anywhere.
bool refuseExists(const std::string&, void*) {
    return false;
}
// Returned unchanged so that the refusal message shows the path as it was passed in.
std::string keepPath(const std::string& path, void*) {
    return path;
}
bool refuseRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    if (err) *err = "it refers to the outside file \"" + path + "\"";
    return false;
}
bool refuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

/// One accessor's elements, checked to lie inside their buffer.
class AccessorView {
public:
    // Follows the chain from accessor to buffer view to buffer, checking each index before it is
    // used. On failure error says why and nothing is returned, so a view that exists can be read
    // for every i below count() and c below components().
    static std::optional<AccessorView> make(const tg::Model& model, int index, std::string& error) {
        if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
            error = "accessor " + std::to_string(index) + " does not exist";
            return std::nullopt;
        }
        const tg::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        const std::string name = "accessor " + std::to_string(index);
        // Sparse accessors are refused as well, since their replacement values are not read here.
        if (a.sparse.isSparse || a.bufferView < 0 ||
            static_cast<std::size_t>(a.bufferView) >= model.bufferViews.size()) {
            error = name + " has no buffer view";
            return std::nullopt;
        }
        const tg::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) {
            error = name + " names a buffer that does not exist";
            return std::nullopt;
        }
        const auto& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
        AccessorView v;
        v.type_ = a.componentType;
        v.components_ = tg::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        int componentSize =
            tg::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        if (v.components_ <= 0 || componentSize <= 0) {
            error = name + " has an unknown element type";
            return std::nullopt;
        }
        // Bytes in one element: three floats take 12.
        const std::size_t element = static_cast<std::size_t>(componentSize * v.components_);
        // A stride of 0 means the elements are packed tightly, one right after another.
        v.stride_ = view.byteStride ? view.byteStride : element;
        v.count_ = a.count;
        v.normalized_ = a.normalized;
        // Not yet checked; it is used only after the tests below have passed.
        const std::size_t start = view.byteOffset + a.byteOffset;
        // A count too large for any buffer would overflow the size below.
        if (v.stride_ >= element && a.count > data.size() / v.stride_ + 1) {
            error = name + " reaches past the end of its buffer";
            return std::nullopt;
        }
        const std::size_t needed = a.count == 0 ? 0 : (a.count - 1) * v.stride_ + element;
        // The order matters: each subtraction comes after the test that its result cannot be
        // negative, because unsigned values would wrap round to huge ones and let a bad range
        // through.
        if (v.stride_ < element || view.byteOffset > data.size() ||
            view.byteLength > data.size() - view.byteOffset || a.byteOffset > view.byteLength ||
            needed > view.byteLength - a.byteOffset) {
            error = name + " reaches past the end of its buffer";
            return std::nullopt;
        }
        // Points into the model's own data, so the view must not outlive the model.
        v.base_ = data.data() + start;
        return v;
    }

    std::size_t count() const { return count_; }
    int components() const { return components_; }
    bool isFloat() const { return type_ == TINYGLTF_COMPONENT_TYPE_FLOAT; }

    /// Component c of element i; integers read as 0..1 (unsigned) or -1..1 when normalized.
    float real(std::size_t i, int c) const {
        // Neither i nor c is checked here; callers stay below count() and components().
        const unsigned char* p = base_ + i * stride_;
        switch (type_) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return get<float>(p, c);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return scaled(get<std::uint8_t>(p, c), 255.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return scaled(get<std::uint16_t>(p, c), 65535.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return scaled(get<std::int8_t>(p, c), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return scaled(get<std::int16_t>(p, c), 32767.0f);
        default:
            // Types not listed above, 32-bit integers among them, read as 0.
            return 0.0f;
        }
    }
    /// Element i as an index; nothing for a type that indices cannot have.
    std::optional<std::uint32_t> index(std::size_t i) const {
        // Only the first component is looked at, whatever the accessor's element type.
        const unsigned char* p = base_ + i * stride_;
        switch (type_) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return get<std::uint8_t>(p, 0);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return get<std::uint16_t>(p, 0);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return get<std::uint32_t>(p, 0);
        default:
            return std::nullopt;
        }
    }

private:
    // Copied byte by byte because the file's offsets need not be aligned for T.
    template <class T> static T get(const unsigned char* p, int c) {
        T value;
        std::memcpy(&value, p + sizeof(T) * static_cast<std::size_t>(c), sizeof(T));
        return value;
    }
    // Unsigned bytes and shorts are scaled even when the file does not mark them normalized, so a
    // colour byte of 255 is always 1.0. Signed types are scaled only when marked; -128 / 127 falls
    // just below -1 and is raised to it.
    float scaled(float value, float max) const {
        return normalized_ || type_ == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                       type_ == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                   ? std::max(value / max, -1.0f)
                   : value;
    }

    const unsigned char* base_ = nullptr;
    std::size_t stride_ = 0;
    std::size_t count_ = 0;
    int type_ = 0;
    int components_ = 0;
    bool normalized_ = false;
};

// A full matrix takes precedence over separate parts. glTF and glm both store matrices by columns,
// so the 16 numbers need no transposing.
glm::mat4 localMatrix(const tg::Node& node) {
    if (node.matrix.size() == 16) {
        glm::dmat4 m = glm::make_mat4(node.matrix.data());
        return glm::mat4(m);
    }
    // Built as translation * rotation * scale, so a point is scaled first and moved last. A part
    // the node does not give is left out, which equals the identity.
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(
            m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores a quaternion as x, y, z, w while this constructor takes w first, hence element 3
    // in front.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(
            glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3)
        m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

/// Fills a MeshData from a parsed model, checking every index the file gives.
class MeshBuilder {
public:
    MeshBuilder(const tg::Model& model, std::string& error) : model_(model), error_(error) {
        // In both tables -1 means not converted yet. They get their full size here and are never
        // resized, which keeps the references taken into them later valid.
        textureOfImage_.assign(model.images.size(), -1);
        materialOf_.assign(model.materials.size(), -1);
    }

    // A file without scenes has each mesh added once, untransformed. Otherwise only the default
    // scene is used, or the first when none is named, and meshes no node of it reaches are left
    // out.
    bool build() {
        if (model_.scenes.empty()) {
            for (std::size_t m = 0; m < model_.meshes.size(); ++m)
                if (!addMesh(static_cast<int>(m), glm::mat4(1.0f))) return false;
        } else {
            std::size_t scene =
                model_.defaultScene >= 0 ? static_cast<std::size_t>(model_.defaultScene) : 0;
            if (scene >= model_.scenes.size()) return fail("the default scene does not exist");
            for (int node : model_.scenes[scene].nodes)
                if (!addNode(node, glm::mat4(1.0f), 0)) return false;
        }
        if (mesh_.indices.empty()) return fail("it holds no triangles");
        mesh_.computeBounds();
        return true;
    }
    // Empties the builder, so it is called once, after build() has succeeded.
    MeshData take() { return std::move(mesh_); }

private:
    // Always returns false, so that a caller can report and leave in one statement.
    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // Goes depth first, handing each child its parent's world matrix. Roots have depth 0, so 65
    // levels are accepted before the file is refused.
    bool addNode(int index, const glm::mat4& parent, int depth) {
        // A node tree deeper than this is a loop in the file, not a model.
        if (depth > 64) return fail("its nodes form a loop");
        if (index < 0 || static_cast<std::size_t>(index) >= model_.nodes.size())
            return fail("node " + std::to_string(index) + " does not exist");
        const tg::Node& node = model_.nodes[static_cast<std::size_t>(index)];
        glm::mat4 world = parent * localMatrix(node);
        // A mesh used by two nodes is added twice, as its vertices are stored already transformed.
        if (node.mesh >= 0 && !addMesh(node.mesh, world)) return false;
        for (int child : node.children)
            if (!addNode(child, world, depth + 1)) return false;
        return true;
    }

    bool addMesh(int index, const glm::mat4& world) {
        // A negative index turns into a huge number in the cast and fails the same test.
        if (static_cast<std::size_t>(index) >= model_.meshes.size())
            return fail("mesh " + std::to_string(index) + " does not exist");
        for (const tg::Primitive& p : model_.meshes[static_cast<std::size_t>(index)].primitives)
            if (!addPrimitive(p, world)) return false;
        return true;
    }

    // Appends one primitive to the shared vertex and index lists and records its range as a part.
    // A failure can leave a half-added primitive behind, which does no harm because the whole mesh
    // is then discarded.
    bool addPrimitive(const tg::Primitive& p, const glm::mat4& world) {
        // Points and lines have no surface to draw.
        if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) return true;
        auto position = attribute(p, "POSITION");
        // An attribute that is absent and one that is malformed both come back empty; only the
        // error string tells them apart, and the more precise message is kept.
        if (!position) return error_.empty() ? fail("a primitive has no positions") : false;
        if (!position->isFloat() || position->components() != 3)
            return fail("positions are not three floats");
        auto normal = attribute(p, "NORMAL");
        auto color = attribute(p, "COLOR_0");
        auto uv = attribute(p, "TEXCOORD_0");
        if (!error_.empty()) return false;
        const std::size_t count = position->count();
        // All attributes are read with the same i below, so a shorter one would be read past its
        // end.
        for (const auto* other : {&normal, &color, &uv})
            if (*other && (*other)->count() != count)
                return fail("a primitive's attributes differ in length");

        // The file numbers vertices from 0 in each primitive. With 24 vertices already stored, its
        // index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
        for (std::size_t i = 0; i < count; ++i) {
            MeshData::Vertex v;
            v.position = glm::vec3(world * glm::vec4(position->real(i, 0), position->real(i, 1),
                                                     position->real(i, 2), 1.0f));
            if (normal && normal->components() == 3)
                v.normal =
                    glm::normalize(normalMatrix * glm::vec3(normal->real(i, 0), normal->real(i, 1),
                                                            normal->real(i, 2)));
            // Colours with three components get full alpha.
            if (color && (color->components() == 3 || color->components() == 4))
                v.color = {color->real(i, 0), color->real(i, 1), color->real(i, 2),
                           color->components() == 4 ? color->real(i, 3) : 1.0f};
            if (uv && uv->components() == 2) v.uv = {uv->real(i, 0), uv->real(i, 1)};
            mesh_.vertices.push_back(v);
        }

        MeshData::Part part;
        part.firstIndex = static_cast<std::uint32_t>(mesh_.indices.size());
        if (p.indices >= 0) {
            auto indices = AccessorView::make(model_, p.indices, error_);
            if (!indices) return false;
            for (std::size_t i = 0; i < indices->count(); ++i) {
                auto value = indices->index(i);
                if (!value) return fail("indices are not unsigned integers");
                // Tested against this primitive's own count before the base is added; otherwise an
                // index could reach another primitive's vertices or run past the list.
                if (*value >= count)
                    return fail("index " + std::to_string(*value) + " is past the " +
                                std::to_string(count) + " vertices");
                mesh_.indices.push_back(base + *value);
            }
        } else {
            for (std::size_t i = 0; i < count; ++i)
                mesh_.indices.push_back(base + static_cast<std::uint32_t>(i));
        }
        // A trailing partial triangle is dropped, as GL would.
        mesh_.indices.resize(part.firstIndex + (mesh_.indices.size() - part.firstIndex) / 3 * 3);
        part.indexCount = static_cast<std::uint32_t>(mesh_.indices.size()) - part.firstIndex;
        // Has to wait until the vertices are transformed and the partial triangle is gone, as it
        // works from the stored positions and the part's range.
        if (!normal) flatNormals(part);
        // Looked up even for a part without indices, so a bad material reference still fails the
        // load.
        auto material = materialFor(p.material);
        if (!material) return false;
        part.material = *material;
        if (part.indexCount > 0) mesh_.parts.push_back(part);
        return true;
    }

    // Returns nothing without touching the error when the primitive lacks the attribute, which
    // makes it optional; a faulty accessor does set the error.
    std::optional<AccessorView> attribute(const tg::Primitive& p, const std::string& name) {
        auto it = p.attributes.find(name);
        if (it == p.attributes.end()) return std::nullopt;
        return AccessorView::make(model_, it->second, error_);
    }

    /// Face normals shared out to the corners, for files that give none.
    void flatNormals(const MeshData::Part& part) {
        for (std::uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            auto& a = mesh_.vertices[mesh_.indices[i]];
            auto& b = mesh_.vertices[mesh_.indices[i + 1]];
            auto& c = mesh_.vertices[mesh_.indices[i + 2]];
            // The cross product is left unnormalised on purpose of the sum: its length is twice
            // the triangle's area, so larger faces weigh more. Legs of 2 and 3 at a right angle
            // add a vector of length 6.
            glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += n;
            b.normal += n;
            c.normal += n;
        }
        // A shared vertex comes up several times, but normalising a unit vector again changes
        // nothing. A sum of zero length, as from triangles without area, becomes straight up
        // rather than a division by zero.
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            auto& n = mesh_.vertices[mesh_.indices[i]].normal;
            float length = glm::length(n);
            n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
        }
    }

    std::optional<int> materialFor(int index) {
        // A primitive that names no material uses entry 0 of the mesh's materials.
        if (index < 0) return 0;
        if (static_cast<std::size_t>(index) >= model_.materials.size()) {
            fail("material " + std::to_string(index) + " does not exist");
            return std::nullopt;
        }
        int& ours = materialOf_[static_cast<std::size_t>(index)];
        // Already converted for an earlier primitive, so the same entry is shared.
        if (ours >= 0) return ours;
        const tg::PbrMetallicRoughness& pbr =
            model_.materials[static_cast<std::size_t>(index)].pbrMetallicRoughness;
        MeshData::Material m;
        if (pbr.baseColorFactor.size() == 4)
            m.baseColor = {pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2],
                           pbr.baseColorFactor[3]};
        if (pbr.baseColorTexture.index >= 0) {
            auto texture = textureFor(pbr.baseColorTexture.index);
            if (!texture) return std::nullopt;
            m.texture = *texture;
        }
        // The size before the push is the new entry's index. It is recorded only now, so a failed
        // texture never leaves a material marked as converted.
        ours = static_cast<int>(mesh_.materials.size());
        mesh_.materials.push_back(m);
        return ours;
    }

    std::optional<int> textureFor(int textureIndex) {
        if (static_cast<std::size_t>(textureIndex) >= model_.textures.size()) {
            fail("texture " + std::to_string(textureIndex) + " does not exist");
            return std::nullopt;
        }
        int source = model_.textures[static_cast<std::size_t>(textureIndex)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= model_.images.size()) {
            fail("texture " + std::to_string(textureIndex) + " has no image");
            return std::nullopt;
        }
        // Remembered by image and not by texture, so two textures showing the same image share one
        // copy.
        int& ours = textureOfImage_[static_cast<std::size_t>(source)];
        if (ours >= 0) return ours;
        const tg::Image& image = model_.images[static_cast<std::size_t>(source)];
        // Negative sizes count as 0 and are refused below, where a plain cast would have made them
        // enormous.
        const std::size_t pixels = static_cast<std::size_t>(std::max(image.width, 0)) *
                                   static_cast<std::size_t>(std::max(image.height, 0));
        const int channels = image.component;
        // The exact size test is what keeps the copying loop inside the image's bytes.
        if (pixels == 0 || image.bits != 8 || channels < 1 || channels > 4 ||
            image.image.size() != pixels * static_cast<std::size_t>(channels)) {
            fail("image " + std::to_string(source) + " is not an 8-bit picture");
            return std::nullopt;
        }
        RgbaImage rgba;
        rgba.width = image.width;
        rgba.height = image.height;
        rgba.pixels.resize(pixels * 4);
        // Widens every layout to RGBA: grey 90 becomes 90, 90, 90, 255, and grey 90 with alpha 200
        // becomes 90, 90, 90, 200.
        for (std::size_t i = 0; i < pixels; ++i) {
            const unsigned char* in = &image.image[i * static_cast<std::size_t>(channels)];
            unsigned char* out = &rgba.pixels[i * 4];
            out[0] = in[0];
            out[1] = channels >= 3 ? in[1] : in[0];
            out[2] = channels >= 3 ? in[2] : in[0];
            out[3] = channels == 4 ? in[3] : channels == 2 ? in[1] : 255;
        }
        ours = static_cast<int>(mesh_.textures.size());
        mesh_.textures.push_back(std::move(rgba));
        return ours;
    }

    const tg::Model& model_;
    std::string& error_;
    MeshData mesh_;
    std::vector<int> textureOfImage_;
    std::vector<int> materialOf_;
};

} // namespace

std::optional<MeshData> GltfLoader::loadFromMemory(const unsigned char* bytes, std::size_t size,
                                                   std::string& error) {
    // MeshBuilder takes any text in here as a failure, so a message left from an earlier load
    // would make a good file fail.
    error.clear();
    // The reader takes the size as an unsigned int, and a larger one would be cut short by the
    // cast.
    if (size > std::numeric_limits<unsigned int>::max()) {
        error = "it is too large";
        return std::nullopt;
    }
    tg::TinyGLTF reader;
    // Must be set before parsing, because buffers and images are resolved while the file is read.
    reader.SetFsCallbacks({refuseExists, keepPath, refuseRead, refuseWrite, nullptr});
    tg::Model model;
    std::string err, warn;
    if (!reader.LoadBinaryFromMemory(&model, &err, &warn, bytes, static_cast<unsigned int>(size),
                                     "")) {
        // The reader's own words, on one line.
        std::string why = err.empty() ? "it is not binary glTF" : err;
        std::replace(why.begin(), why.end(), '\n', ' ');
        while (!why.empty() && why.back() == ' ')
            why.pop_back();
        error = why;
        return std::nullopt;
    }
    // The builder keeps references to both arguments, so the model has to stay alive until its
    // mesh is taken.
    MeshBuilder builder(model, error);
    if (!builder.build()) return std::nullopt;
    return builder.take();
}

std::optional<MeshData> GltfLoader::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return std::nullopt;
    }
    // Reads the whole file into memory first. The extra parentheses keep this from being parsed as
    // a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    return loadFromMemory(bytes.data(), bytes.size(), error);
}

} // namespace mh
