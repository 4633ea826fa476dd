/*
 * Counts down in LateUpdate and, when the time is up, finds the visible LOD level and sets the
 * animator to match. Awake stores one renderer per level, and the visibility check relies on that
 * list's order. OnEnable starts in the running state, which holds until the first check.
 */
#include "Rendering/PauseAnimatorOnLOD.h"

#include "Engine/Time.h"

namespace Rendering {

float PauseAnimatorOnLOD::NextInterval() {
    Engine::RandomSource& random = _random ? *_random : Engine::Random::Default();
    return random.Range(REFRESH_TIME_MIN, REFRESH_TIME_MAX);
}

// References already assigned are kept. Levels are read once, so later changes to the group are
// not noticed.
void PauseAnimatorOnLOD::Awake() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    if (!_lodGroup) _lodGroup = GetComponent<Engine::LODGroup>();
    _lods.clear();
    if (auto* group = _lodGroup.Get())
        for (const auto& lod : group->GetLODs()) {
            Engine::Ref<Engine::Renderer> first;
            for (const auto& renderer : lod.renderers)
                if (renderer) {
                    // One renderer stands for its whole level. Empty levels are stored too, which
                    // keeps list index and level number equal.
                    first = renderer;
                    break;
                }
            // A level without a renderer is never the visible one.
            _lods.push_back(first);
        }
}

void PauseAnimatorOnLOD::OnEnable() {
    _timer = NextInterval();
    _isVisible = true;
    _currentAnimatorSpeed = 1;
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->SetSpeed(1.0f);
    }
}

bool PauseAnimatorOnLOD::TryGetActiveLODIndex(int& lodIndex) const {
    for (std::size_t i = 0; i < _lods.size(); ++i) {
        const Engine::Renderer* renderer = _lods[i].Get();
        if (renderer && renderer->Enabled() && renderer->IsVisible()) {
            lodIndex = static_cast<int>(i);
            return true;
        }
    }
    lodIndex = -1;
    return false;
}

void PauseAnimatorOnLOD::LateUpdate() {
    _timer -= Engine::Time::DeltaTime();
    if (_timer > 0.0f) return;
    _timer = NextInterval();
    _isVisible = TryGetActiveLODIndex(_currentLodIndex);
    // With a limit of 2, level 2 plays and level 3 freezes with the animator still on. The
    // visibility test is needed because "none" is -1, which would pass the limit.
    _currentAnimatorSpeed = _isVisible && _currentLodIndex <= _animateMaxLodIndex ? 1 : 0;
    if (auto* animator = _animator.Get()) {
        animator->SetEnabled(_isVisible);
        animator->SetSpeed(static_cast<float>(_currentAnimatorSpeed));
    }
}

}  // namespace Rendering
