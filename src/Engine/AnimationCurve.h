#pragma once

// A curve given by its keys (time, value), as particle and tween settings hold it.

#include <cstddef>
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
    // The value at time, linear between keys and held beyond the first and the last; 0 without keys.
    float Evaluate(float time) const {
        if (_keys.empty()) return 0.0f;
        if (time <= _keys.front().time) return _keys.front().value;
        for (std::size_t i = 1; i < _keys.size(); ++i) {
            if (time > _keys[i].time) continue;
            const float span = _keys[i].time - _keys[i - 1].time;
            const float f = span > 0.0f ? (time - _keys[i - 1].time) / span : 1.0f;
            return _keys[i - 1].value + (_keys[i].value - _keys[i - 1].value) * f;
        }
        return _keys.back().value;
    }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
