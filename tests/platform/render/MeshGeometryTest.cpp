/*
 * Builds each kind of solid as a plain list of triangles, three vertices apiece with no indices,
 * and checks its shape by geometry alone. The parameterised test runs once per kind; a new kind
 * has to be added to the list of values to be covered.
 */
#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh {
namespace {

class MeshGeometryTest : public ::testing::TestWithParam<MeshShape::Kind> {};

TEST_P(MeshGeometryTest, IsAClosedUnitSolidWoundOutwards) {
    MeshGeometry g = MeshGeometry::build(GetParam());
    ASSERT_FALSE(g.vertices.empty());
    ASSERT_EQ(g.vertices.size() % 3, 0u);
    // Starts inside out, so the first vertex replaces both bounds.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < g.vertices.size(); i += 3) {
        const auto& a = g.vertices[i];
        const auto& b = g.vertices[i + 1];
        const auto& c = g.vertices[i + 2];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // The winding agrees with the shading normals, and both point away from the centre.
        glm::vec3 shading = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(face, shading), 0.0f) << "triangle " << i / 3;
        glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The solid surrounds the origin, so the vector to a triangle's centroid points outwards
        // and can stand in for the outward direction.
        EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3;
        for (const auto* v : {&a, &b, &c}) {
            EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f);
            lo = glm::min(lo, v->position);
            hi = glm::max(hi, v->position);
        }
    }
    // Every kind must fill the cube from -0.5 to 0.5 exactly, so that a shape's size means the
    // same for all of them.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], -0.5f, 1e-4f);
        EXPECT_NEAR(hi[axis], 0.5f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshGeometryTest,
                         ::testing::Values(MeshShape::Kind::Box, MeshShape::Kind::Sphere,
                                           MeshShape::Kind::Cylinder, MeshShape::Kind::Cone));

TEST(MeshGeometry, ConeEndsInAPointAtTheTop) {
    MeshGeometry g = MeshGeometry::build(MeshShape::Kind::Cone, 8);
    for (const auto& v : g.vertices) {
        // The top is at 0.5, so this picks out just the tip's vertices.
        if (v.position.y > 0.49f) {
            EXPECT_NEAR(v.position.x, 0.0f, 1e-6f);
            EXPECT_NEAR(v.position.z, 0.0f, 1e-6f);
        }
    }
}

} // namespace
} // namespace mh
