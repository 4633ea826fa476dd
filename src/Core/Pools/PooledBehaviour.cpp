/*
 * Returns a pooled object to its pool after a delay. ReleaseDelayed schedules a tween call tagged
 * with this component, and OnDestroy kills by that same tag.
 */
#include "Core/Pools/PooledBehaviour.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/Debug.h"
#include "Engine/Ref.h"
#include "Engine/Tween.h"

namespace Core::Pools {

void PooledBehaviour::ReleaseDelayed(std::string vfxId, float delay) {
    // Passes a copy, because vfxId is moved into the callback below. The callback keeps its own
    // id, so a later SetId does not change the pool it releases to.
    SetId(vfxId);
    // The cast drops fractions of a millisecond: a delay of 1.2345 becomes 1234 ms, and the call
    // is scheduled with 1.234 seconds.
    const auto wait = std::chrono::milliseconds(static_cast<long long>(delay * 1000.0f));
    // Owned by this component: its destruction kills the call, so the released object is never a dead one.
    Engine::Tweens::DelayedCall(std::chrono::duration<float>(wait).count(),
                                [self = Engine::Ref<PooledBehaviour>(this), id = std::move(vfxId)] {
                                    PooledBehaviour* behaviour = self.Get();
                                    if (behaviour == nullptr) return;
                                    try {
                                        App::RequireObjectsPool()->Release(id, behaviour->GetGameObject());
                                    } catch (const std::exception& e) {
                                        Engine::Debug::LogException(e);
                                    }
                                },
                                {0.0f, false, "", this});
}

void PooledBehaviour::OnDestroy() {
    Engine::Tweens::KillByTag(this);
}

}  // namespace Core::Pools
