/*
 * Enabling and disabling each start a detached coroutine that waits for the next frame and then
 * calls CreatePoints or ClearPoints. Both work on _currentPoints, the list of placed effects;
 * CreatePoints clears it first, so creating twice leaves one set. The id given to each
 * PooledBehaviour is the one used later to release the effect.
 */
#include "Utils/SplinePathBuilder.h"

#include <memory>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/GameObject.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Utils {

namespace {

std::shared_ptr<Core::Pools::ObjectsPool> RequirePool() {
    return Core::App::RequireObjectsPool();
}

}  // namespace

void SplinePathBuilder::OnEnable() {
    CreatePointsNextFrame().Forget();
}

void SplinePathBuilder::OnDisable() {
    ClearPointsNextFrame().Forget();
}

Tasks::Task<void> SplinePathBuilder::CreatePointsNextFrame() {
    // Ends cancelled, without touching the component, when it is destroyed meanwhile.
    const Tasks::CancellationToken token = _cancellationToken;
    co_await Tasks::NextFrame(token);
    CreatePoints();
}

Tasks::Task<void> SplinePathBuilder::ClearPointsNextFrame() {
    const Tasks::CancellationToken token = _cancellationToken;
    co_await Tasks::NextFrame(token);
    ClearPoints();
}

void SplinePathBuilder::CreatePoints() {
    ClearPoints();
    if (_points.empty()) return;
    if (_vfxs.empty())
        throw std::logic_error("SplinePathBuilder CreatePoints: there are points but no effect ids");
    const auto pool = RequirePool();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Two ids and five points give ids 0, 1, 0, 1, 0; the check above keeps the divisor from
        // being zero.
        const std::string& id = _vfxs[i % _vfxs.size()];
        Engine::GameObject* vfx = pool->Get(id);
        auto* pooled =
            Extensions::SceneObjectExtensions::GetOrAddComponent<Core::Pools::PooledBehaviour>(vfx);
        pooled->Init(id);
        Engine::Transform* transform = vfx->GetTransform();
        transform->SetParent(_container.Get());
        transform->SetLocalPosition(_points[i].Position);
        transform->SetLocalEulerAngles(_points[i].Rotation);
        _currentPoints.emplace_back(pooled);
    }
}

void SplinePathBuilder::ClearPoints() {
    // The list is emptied before anything is released, so a failure midway cannot lead to a second
    // release of the same effect.
    auto placed = std::move(_currentPoints);
    _currentPoints.clear();
    if (placed.empty()) return;
    const auto pool = RequirePool();
    for (const auto& ref : placed) {
        // A reference that no longer yields an object is skipped.
        if (Core::Pools::PooledBehaviour* pooled = ref.Get())
            pool->Release(pooled->Id(), pooled->GetGameObject());
    }
}

}  // namespace Utils
