#pragma once

// The small walkable ground of navigation tests, built into a real navigation mesh:
//   - a floor over x 0..10, z 0..12 at height 0, with a wall-shaped hole over x 4..6, z 0..8, so that the
//     two halves are joined only by the passage at z 8..12;
//   - an island over x 14..18, z 0..4, that no walk from the floor reaches; its triangles carry `island`.
// With the default agent radius of 0.5 the walkable edges lie half a unit inside those outlines.

#include <vector>

#include "Engine/NavMesh.h"

namespace TestSupport {

struct TestNavMeshRect {
    float x0, z0, x1, z1;
};

// Unit-square cells over the rectangles, two triangles each, skipping cells inside `holes`.
inline Engine::NavMeshBuildSource GridGround(const std::vector<TestNavMeshRect>& rects,
                                             const std::vector<TestNavMeshRect>& holes,
                                             const std::vector<Engine::NavMeshArea>& rectAreas = {}) {
    Engine::NavMeshBuildSource source;
    for (std::size_t r = 0; r < rects.size(); ++r) {
        const TestNavMeshRect& rect = rects[r];
        const Engine::NavMeshArea area = r < rectAreas.size() ? rectAreas[r] : Engine::NavMeshArea::Walkable;
        for (float x = rect.x0; x < rect.x1; x += 1.0f)
            for (float z = rect.z0; z < rect.z1; z += 1.0f) {
                bool skipped = false;
                for (const TestNavMeshRect& hole : holes)
                    skipped = skipped || (x >= hole.x0 && x < hole.x1 && z >= hole.z0 && z < hole.z1);
                if (skipped) continue;
                const int base = static_cast<int>(source.vertices.size());
                source.vertices.insert(source.vertices.end(),
                                       {{x, 0, z}, {x + 1, 0, z}, {x + 1, 0, z + 1}, {x, 0, z + 1}});
                // Wound so that the face looks up (its normal has a positive y).
                source.indices.insert(source.indices.end(),
                                      {base, base + 3, base + 2, base, base + 2, base + 1});
                source.areas.insert(source.areas.end(), {area, area});
            }
    }
    return source;
}

inline Engine::NavMeshBuildSource TestGround(Engine::NavMeshArea island = Engine::NavMeshArea::Walkable) {
    return GridGround({{0, 0, 10, 12}, {14, 0, 18, 4}}, {{4, 0, 6, 8}},
                      {Engine::NavMeshArea::Walkable, island});
}

}  // namespace TestSupport
