/*
 * Holds the GLSL for lit and shadow draws of meshes and puts it in use. create() builds the three
 * programs; use() or useCasters() then selects one and sets its per-view uniforms, while model and
 * tint arrive as attributes. Base colour and texture choice are left to the caller, who sets them
 * after use(), since uniforms go to the program in use.
 */
#include "platform/render/MeshPrograms.h"

#include "platform/render/SceneView.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace mh {
namespace {

// A copy's corner in the world, and its normal by the cofactors of the model's linear part:
// the normal matrix up to a scale, with no inverse per vertex.
const char* kCopyGlsl = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;

vec3 copyNormal() {
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return cofactor * aNormal * sign(dot(m[0], cofactor[0]));
}
)";

// The sign in copyNormal() is the determinant's, so a mirrored copy's normals still point outward.
// With x doubled, the normal (1, 1, 0) becomes (1, 2, 0), which is again perpendicular to the
// stretched surface. GLSL wants the version line first, hence the shared text is joined behind it.
const std::string kVertexShader = std::string("#version 330 core\n") + kCopyGlsl + R"(
layout(location = 3) in vec2 aUv;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
)" + WorldLighting::kVertexGlsl + R"(
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vNormal = copyNormal();
    vColor = aColor * iTint;
    vUv = aUv;
    passWorldLight(world.xyz, vNormal);
    gl_Position = uViewProjection * world;
}
)";

// Interpolation between corners shortens the normal, so it is normalised again per pixel. Fog goes
// over the lit colour and leaves the alpha alone.
const std::string kFragmentShader = std::string(R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform bool uUseTexture;
uniform sampler2D uTexture;
out vec4 fragColor;
)") + WorldLighting::kGlsl + R"(

void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uBaseColor * vColor;
    if (uUseTexture) base *= texture(uTexture, vUv);
    fragColor = vec4(worldFog(worldLight(base.rgb, n)), base.a);
}
)";

// Copies a dozen pixels across: one colour per corner, so the driver carries three numbers to
// each pixel instead of thirteen and a pixel costs nothing to shade.
const std::string kDistantVertexShader = std::string("#version 330 core\n") + kCopyGlsl + R"(
uniform vec4 uBaseColor;
out vec3 vLit;
)" + WorldLighting::kVertexLitGlsl + R"(
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vLit = worldLitAt((uBaseColor * aColor * iTint).rgb, world.xyz, normalize(copyNormal()));
    gl_Position = uViewProjection * world;
}
)";

// Alpha is fixed at 1, as only the tint's rgb reaches this path.
const char* kDistantFragmentShader = R"(#version 330 core
in vec3 vLit;
out vec4 fragColor;
void main() { fragColor = vec4(vLit, 1.0); }
)";

// Only depth, for the sun's shadow map.
const char* kCasterVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

const char* kCasterFragmentShader = R"(#version 330 core
void main() {}
)";

} // namespace

// All three are built before the check, so one run logs every failing program.
std::optional<MeshPrograms> MeshPrograms::create() {
    auto near = ShaderProgram::build("meshes", kVertexShader.c_str(), kFragmentShader.c_str());
    auto distant = ShaderProgram::build("distant meshes", kDistantVertexShader.c_str(),
                                        kDistantFragmentShader);
    auto casters = ShaderProgram::build("mesh shadows", kCasterVertexShader, kCasterFragmentShader);
    if (!near || !distant || !casters) return std::nullopt;
    return MeshPrograms(std::move(*near), std::move(*distant), std::move(*casters));
}

MeshPrograms::Lit::Lit(ShaderProgram built) : program(std::move(built)) {
    viewProjection = program.uniform("uViewProjection");
    light = WorldLighting::Uniforms::of(program);
    baseColor = program.uniform("uBaseColor");
    useTexture = program.uniform("uUseTexture");
    texture = program.uniform("uTexture");
}

// `casters_` is declared before `casterViewProjection_`, so it is initialised first and can be
// asked for its uniform; the parameter has been moved from by then.
MeshPrograms::MeshPrograms(ShaderProgram near, ShaderProgram distant, ShaderProgram casters)
    : near_(std::move(near)), distant_(std::move(distant)), casters_(std::move(casters)),
      casterViewProjection_(casters_.uniform("uViewProjection")) {}

void MeshPrograms::use(const Lit& lit, const SceneView& view,
                       const glm::mat4& viewProjection) const {
    glUseProgram(lit.program.id());
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    view.lighting.apply(lit.light, view.eye);
    // The sampler reads texture unit 0. The distant shaders declare no `uTexture`, so its location
    // there is -1, which GL ignores.
    glUniform1i(lit.texture, 0);
}

void MeshPrograms::useCasters(const glm::mat4& lightViewProjection) const {
    glUseProgram(casters_.id());
    glUniformMatrix4fv(casterViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
}

// A mat4 attribute fills four locations, one a column: 4 to 7 here, with the tint at 8. These
// values serve where no array is enabled and hold until set again, whichever program is in use.
void MeshPrograms::setCopy(const glm::mat4& model, const glm::vec4& tint) {
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttrib4fv(kModel + column, glm::value_ptr(model[int(column)]));
    glVertexAttrib4fv(kTint, glm::value_ptr(tint));
}

} // namespace mh
