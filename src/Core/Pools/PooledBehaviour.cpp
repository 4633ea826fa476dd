#include "Core/Pools/PooledBehaviour.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/Ref.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::Pools {

namespace {

// Holds a handle, not the component: the component may be destroyed (and its memory freed) during the wait.
Tasks::Task<void> ReleaseAfter(Engine::Ref<PooledBehaviour> self, std::string vfxId,
                               std::chrono::milliseconds wait) {
    co_await Tasks::Delay(wait, Tasks::DelayType::DeltaTime);
    PooledBehaviour* behaviour = self.Get();
    if (behaviour == nullptr) co_return;
    auto pool = App::RequireObjectsPool();
    pool->Release(vfxId, behaviour->GetGameObject());
}

}  // namespace

void PooledBehaviour::ReleaseDelayed(std::string vfxId, float delay) {
    SetId(vfxId);
    const auto wait = std::chrono::milliseconds(static_cast<long long>(delay * 1000.0f));
    ReleaseAfter(Engine::Ref<PooledBehaviour>(this), std::move(vfxId), wait).Forget();
}

}  // namespace Core::Pools
