#pragma once

#include "platform/render/MeshData.h"

namespace mh::test {

/// A unit cube's corners around the origin and one triangle: enough for bounds (radius about
/// 0.87) in tests of culling and batching.
inline MeshData unitCube() {
    MeshData m;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                m.vertices.push_back({{x, y, z}, {0, 1, 0}});
    m.indices = {0, 1, 2};
    m.parts = {{0, 3, 0}};
    m.computeBounds();
    return m;
}

} // namespace mh::test
