#pragma once

// A level-of-detail group: levels that take over as the object gets smaller on screen.

#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Engine {

struct LOD {
    // The level is used while the object's screen height, relative to the screen, is at least this (0..1).
    float screenRelativeTransitionHeight = 0.0f;
    // The width of the cross-fade into the next level, as a fraction of this level's range.
    float fadeTransitionWidth = 0.0f;
    // What the level draws; an entry may be missing.
    std::vector<Ref<Renderer>> renderers;
};

class LODGroup : public Component {
public:
    // Centre of the group in its own space, and its size in world units before scaling.
    Vector3 LocalReferencePoint() const { return _localReferencePoint; }
    void SetLocalReferencePoint(Vector3 point) { _localReferencePoint = point; }
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }

    const std::vector<LOD>& GetLODs() const { return _lods; }
    void SetLODs(std::vector<LOD> lods) { _lods = std::move(lods); }
    int LodCount() const { return static_cast<int>(_lods.size()); }

private:
    Vector3 _localReferencePoint{};
    float _size = 1.0f;
    std::vector<LOD> _lods;
};

}  // namespace Engine
