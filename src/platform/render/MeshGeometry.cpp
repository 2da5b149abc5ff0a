/*
 * Builds unit solids as unindexed triangle lists. The switch in build() picks one generator, which
 * appends to the vertex list it is given. The generators pass corners, normals and a rough outward
 * direction to triangle(), directly or through flat(), and triangle() alone settles the winding,
 * so corner order does not matter to them.
 */
#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace mh {
namespace {

using Vertex = MeshGeometry::Vertex;

/// Adds a triangle, turning it round if needed so that it faces `outward`.
void triangle(std::vector<Vertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na,
              glm::vec3 nb, glm::vec3 nc, glm::vec3 outward) {
    // The cross product follows the winding: if it points against `outward`, swapping b and c
    // reverses it. The normals swap too, so each stays with its own corner.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    out.push_back({a, na});
    out.push_back({b, nb});
    out.push_back({c, nc});
}

void flat(std::vector<Vertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 n) {
    triangle(out, a, b, c, n, n, n, n);
}

// u and v reach half an edge from a face's centre, and two triangles sharing a diagonal fill the
// face. With the axes taken in cyclic order the -1 faces start out wound inward, and triangle()
// turns them.
void box(std::vector<Vertex>& out) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            glm::vec3 c = n * 0.5f;
            flat(out, c - u - v, c + u - v, c + u + v, n);
            flat(out, c - u - v, c + u + v, c - u + v, n);
        }
    }
}

glm::vec3 ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Works on the unit sphere, where a point is its own normal; halving it gives the position. 32
// segments make 16 stacks and 960 triangles.
void sphere(std::vector<Vertex>& out, int segments) {
    const int stacks = segments / 2;
    auto point = [&](int stack, int slice) {
        float polar = glm::pi<float>() * static_cast<float>(stack) / static_cast<float>(stacks);
        float azimuth =
            glm::two_pi<float>() * static_cast<float>(slice) / static_cast<float>(segments);
        return glm::vec3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                         std::sin(polar) * std::sin(azimuth));
    };
    for (int st = 0; st < stacks; ++st) {
        for (int sl = 0; sl < segments; ++sl) {
            glm::vec3 a = point(st, sl), b = point(st + 1, sl), c = point(st + 1, sl + 1),
                      d = point(st, sl + 1);
            glm::vec3 mid = glm::normalize(a + b + c + d);
            // At the top pole a and d coincide and at the bottom b and c do, so each end band
            // keeps one triangle a slice.
            if (st != 0) triangle(out, a * 0.5f, c * 0.5f, d * 0.5f, a, c, d, mid);
            if (st != stacks - 1) triangle(out, a * 0.5f, b * 0.5f, c * 0.5f, a, b, c, mid);
        }
    }
}

/// Cylinder (topRadius 0.5) or cone (topRadius 0): smooth sides, flat caps.
void lathe(std::vector<Vertex>& out, int segments, float topRadius) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // Side normals lean up by the slope of the side.
    const float slope = 0.5f - topRadius; // radius lost over the height of 1
    for (int i = 0; i < segments; ++i) {
        float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        // The cone's side runs (-0.5, 1) from rim to apex, and (1, 0.5) is perpendicular to it;
        // the cylinder's slope of 0 keeps its normals level.
        glm::vec3 n0 = glm::normalize(glm::vec3(std::cos(a0), slope, std::sin(a0)));
        glm::vec3 n1 = glm::normalize(glm::vec3(std::cos(a1), slope, std::sin(a1)));
        glm::vec3 b0 = ring(a0, 0.5f, -0.5f), b1 = ring(a1, 0.5f, -0.5f);
        glm::vec3 t0 = ring(a0, topRadius, 0.5f), t1 = ring(a1, topRadius, 0.5f);
        glm::vec3 outward = glm::normalize(n0 + n1);
        if (topRadius > 0.0f) {
            triangle(out, b0, b1, t1, n0, n1, n1, outward);
            triangle(out, b0, t1, t0, n0, n1, n0, outward);
            flat(out, {0.0f, 0.5f, 0.0f}, t0, t1, {0.0f, 1.0f, 0.0f});
        } else {
            // The apex normal is the mean of the two edges', which shades the tip smoothly.
            triangle(out, b0, b1, t0, n0, n1, outward, outward);
        }
        flat(out, {0.0f, -0.5f, 0.0f}, b0, b1, {0.0f, -1.0f, 0.0f});
    }
}

} // namespace

MeshGeometry MeshGeometry::build(MeshShape::Kind kind, int segments) {
    // With 2 or 3 segments the sphere would have a single stack, whose triangles are both skipped,
    // leaving it empty.
    segments = std::max(segments, 4);
    MeshGeometry g;
    switch (kind) {
    case MeshShape::Kind::Box:
        box(g.vertices);
        break;
    case MeshShape::Kind::Sphere:
        sphere(g.vertices, segments);
        break;
    case MeshShape::Kind::Cylinder:
        lathe(g.vertices, segments, 0.5f);
        break;
    case MeshShape::Kind::Cone:
        lathe(g.vertices, segments, 0.0f);
        break;
    }
    return g;
}

} // namespace mh
