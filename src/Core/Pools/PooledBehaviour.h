#pragma once

#include <string>
#include <utility>

#include "Engine/Component.h"

namespace Core::Pools {

// Marks a pooled object with the pool id under which it goes back to App::ObjectsPool().
class PooledBehaviour : public Engine::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    void Init(std::string id) { SetId(std::move(id)); }

    // Sets Id to vfxId and gives this object back to the pool of vfxId after delay seconds of scaled game
    // time (whole milliseconds, truncated), a delayed call of the engine's tweens owned by this component.
    // The wait is not cut short; when the component is destroyed before it ends, nothing is released.
    // Needs App::ObjectsPool() when the wait ends (its absence is logged as an exception otherwise).
    void ReleaseDelayed(std::string vfxId, float delay);

protected:
    void OnDestroy() override;

private:
    std::string _id;
};

}  // namespace Core::Pools
