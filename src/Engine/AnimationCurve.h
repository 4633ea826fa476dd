#pragma once

// A curve given by its keys (time, value), as particle and tween settings hold it.

#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {}

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys) { _keys = std::move(keys); }
    void AddKey(Keyframe key) { _keys.push_back(key); }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
