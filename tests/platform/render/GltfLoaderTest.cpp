/*
 * Feeds glTF meshes to the loader and checks what comes out: vertices, parts, materials and bounds
 * for a good file, one line of explanation and no mesh for a bad one. Most input is made in
 * memory: a small model is built, spoiled where a case asks for it, written as binary glTF and
 * loaded from those bytes. A hand-made container covers a reference to an outside file, and the
 * last test loads the real meshes from disk.
 */
#include "platform/render/GltfLoader.h"

#include "platform/render/AssetPaths.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <tiny_gltf.h>

namespace mh::test {
namespace {

namespace tg = tinygltf;

/// A square of four coloured corners in two indexed triangles, moved up by its node.
struct QuadFile {
    tg::Model model;

    // Data is appended first, and the order of the calls fixes the numbers used later: view and
    // accessor 0 are positions, 1 colours, 2 indices. The buffer joins the model only once it is
    // full, because the model gets a copy.
    QuadFile() {
        const float positions[] = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
        const float colors[] = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1};
        // The winding makes the faces point up: for corners 0, 2, 1 the edges (1,0,1) and (1,0,0)
        // have the cross product (0,1,0). In the order 0, 1, 2 it would point down.
        const std::uint16_t indices[] = {0, 2, 1, 0, 3, 2};
        tg::Buffer buffer;
        auto append = [&](const void* data, std::size_t size) {
            tg::BufferView view;
            view.buffer = 0;
            // The offset is taken before the bytes are added. Positions start at 0, colours at 48
            // and indices at 112.
            view.byteOffset = buffer.data.size();
            view.byteLength = size;
            const auto* bytes = static_cast<const unsigned char*>(data);
            buffer.data.insert(buffer.data.end(), bytes, bytes + size);
            model.bufferViews.push_back(view);
            return static_cast<int>(model.bufferViews.size() - 1);
        };
        // The count is in elements, not floats: 12 floats make 4 positions.
        accessor(append(positions, sizeof positions), TINYGLTF_COMPONENT_TYPE_FLOAT, 4,
                 TINYGLTF_TYPE_VEC3);
        accessor(append(colors, sizeof colors), TINYGLTF_COMPONENT_TYPE_FLOAT, 4,
                 TINYGLTF_TYPE_VEC4);
        accessor(append(indices, sizeof indices), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 6,
                 TINYGLTF_TYPE_SCALAR);
        model.buffers.push_back(buffer);
        tg::Primitive p;
        p.attributes = {{"POSITION", 0}, {"COLOR_0", 1}};
        p.indices = 2;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = 0;
        tg::Material m;
        m.pbrMetallicRoughness.baseColorFactor = {0.5, 0.5, 0.5, 1.0};
        model.materials.push_back(m);
        tg::Mesh mesh;
        mesh.primitives.push_back(p);
        model.meshes.push_back(mesh);
        tg::Node node;
        node.mesh = 0;
        // Lifts the square from y 0 to y 2. The bounds show whether the loader applied it.
        node.translation = {0, 2, 0};
        model.nodes.push_back(node);
        tg::Scene scene;
        scene.nodes = {0};
        model.scenes.push_back(scene);
        model.defaultScene = 0;
        model.asset.version = "2.0";
    }
    void accessor(int view, int componentType, std::size_t count, int type) {
        tg::Accessor a;
        a.bufferView = view;
        a.componentType = componentType;
        a.count = count;
        a.type = type;
        model.accessors.push_back(a);
    }
    std::string glb() const {
        std::ostringstream out;
        tg::TinyGLTF writer;
        // The last two arguments turn pretty printing off and binary output on.
        writer.WriteGltfSceneToStream(&model, out, false, true);
        return out.str();
    }
};

// The length is passed along because binary data may contain zero bytes.
std::optional<MeshData> load(const std::string& bytes, std::string& error) {
    return GltfLoader::loadFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      bytes.size(), error);
}

TEST(GltfLoaderTest, ReadsVerticesColoursMaterialAndTheNodesPlacement) {
    std::string error;
    auto mesh = load(QuadFile().glb(), error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(mesh->triangleCount(), 2u);
    ASSERT_EQ(mesh->parts.size(), 1u);
    EXPECT_EQ(mesh->materials[std::size_t(mesh->parts[0].material)].baseColor,
              glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The second colour in the file is green, so vertices must keep the file's order.
    EXPECT_EQ(mesh->vertices[1].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mesh->boundsMin, glm::vec3(0, 2, 0));
    EXPECT_EQ(mesh->boundsMax, glm::vec3(1, 2, 1));
    // No normals in the file: the faces' own, which point up for this square.
    for (const auto& v : mesh->vertices)
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
}

TEST(GltfLoaderTest, BrokenFilesGiveOneSentenceAndNoMesh) {
    struct Case {
        const char* what;
        // Changes the model before it is written, so the container itself stays well formed and
        // only its content contradicts itself.
        std::function<void(QuadFile&)> spoil;
        const char* says;
    };
    // The first index becomes 9 where 0 to 3 exist. 400 positions of 12 bytes need 4800 where the
    // view has 48, and a quarter of SIZE_MAX times 12 no longer fits in a size_t. The looping node
    // is its own child.
    const Case cases[] = {
        {"index past the vertices",
         [](QuadFile& f) {
             auto& data = f.model.buffers[0].data;
             std::uint16_t big = 9;
             std::memcpy(&data[f.model.bufferViews[2].byteOffset], &big, sizeof big);
         },
         "past the 4 vertices"},
        {"accessor longer than its view", [](QuadFile& f) { f.model.accessors[0].count = 400; },
         "reaches past the end"},
        {"count that overflows", [](QuadFile& f) { f.model.accessors[0].count = SIZE_MAX / 4; },
         "reaches past the end"},
        {"missing material", [](QuadFile& f) { f.model.meshes[0].primitives[0].material = 7; },
         "material 7"},
        {"node loop", [](QuadFile& f) { f.model.nodes[0].children = {0}; }, "loop"},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps one fault from hiding behind another.
        QuadFile file;
        c.spoil(file);
        std::string error;
        const std::string bytes = file.glb();
        EXPECT_FALSE(load(bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    const std::string whole = QuadFile().glb();
    EXPECT_FALSE(load(whole.substr(0, whole.size() / 2), error)); // cut short
    EXPECT_FALSE(error.empty());
}

/// A .glb holding only the given JSON text.
std::string glbOf(std::string json) {
    // Chunks of a .glb must be a multiple of four bytes long, and JSON is padded with spaces. 81
    // bytes get 3; the outer remainder makes 84 get none instead of 4.
    json.append((4 - json.size() % 4) % 4, ' ');
    auto word = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // The 20 is the 12-byte file header plus the 8-byte chunk header. Both lengths are taken after
    // padding.
    return "glTF" + word(2) + word(std::uint32_t(20 + json.size())) +
           word(std::uint32_t(json.size())) + "JSON" + json;
}

TEST(GltfLoaderTest, RefusesToReadAnyOtherFileTheMeshNames) {
    const std::string json =
        R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../../../etc/hostname","byteLength":4}]})";
    std::string error;
    EXPECT_FALSE(load(glbOf(json), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(GltfLoaderTest, EveryMeshTheGameShipsLoads) {
    const char* source = std::getenv("MUDHAUL_SOURCE_DIR");
    // The variable must be set by whoever runs the test; without it the test fails and is not
    // skipped.
    ASSERT_TRUE(source);
    const std::filesystem::path dir = std::filesystem::path(source) / "data" / "meshes";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".glb") continue;
        ++files;
        std::string error;
        auto mesh = GltfLoader::load(entry.path(), error);
        ASSERT_TRUE(mesh) << entry.path() << ": " << error;
        EXPECT_GT(mesh->triangleCount(), 0u) << entry.path();
        EXPECT_GT(mesh->boundsRadius(), 0.0f) << entry.path();
    }
    // A folder without meshes would pass the loop without checking anything, so a minimum number
    // is required.
    EXPECT_GE(files, 20);
}

} // namespace
} // namespace mh::test
