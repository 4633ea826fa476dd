#pragma once

// Stops a character's animator while its LOD group shows it only at a coarse level (above
// _animateMaxLodIndex: frozen) or not at all (animator off), checking at random 70-120 ms intervals so that
// many characters do not check in the same frame. Main thread.

#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/LODGroup.h"
#include "Engine/Random.h"
#include "Engine/Ref.h"

namespace Rendering {

class PauseAnimatorOnLOD : public Engine::Component {
public:
    static constexpr float REFRESH_TIME_MIN = 0.07f;
    static constexpr float REFRESH_TIME_MAX = 0.12f;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::LODGroup> _lodGroup;
    int _animateMaxLodIndex = 2;

    // The first level, from 0 up, whose renderer is enabled and seen; -1 and false with none.
    bool TryGetActiveLODIndex(int& lodIndex) const;
    bool IsVisible() const { return _isVisible; }
    int CurrentLodIndex() const { return _currentLodIndex; }
    // The source of the check intervals (the engine's shared one by default).
    void SetRandomSource(Engine::RandomSource* random) { _random = random; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float NextInterval();

    bool _isVisible = true;
    int _currentLodIndex = 0;
    int _currentAnimatorSpeed = 1;
    std::vector<Engine::Ref<Engine::Renderer>> _lods;
    float _timer = 0.0f;
    Engine::RandomSource* _random = nullptr;
};

}  // namespace Rendering
