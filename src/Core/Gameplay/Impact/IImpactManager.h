#pragma once

#include <string>

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Core::Gameplay::Impact {

class IImpactor;

// The hazards of a location and the damage they deal over time. A gameplay service made by the services
// factory; implemented by the gameplay runtime (`ImpactManager`). Refreshed once a frame by the gameplay
// manager. Main thread.
class IImpactManager : public ::Core::Patterns::Factory::IFactoryProduct,
                       public ::Core::Interfaces::IRefreshable,
                       public ::Core::IDisposable {
public:
    using DamageConfig = GameShared::Static::Core::DamageConfig;

    void Refresh(float /*deltaTime*/) override {}
    // Adding twice or removing an unknown impactor changes nothing; a change during a refresh takes effect
    // from the next one.
    virtual void Register(IImpactor* /*impactor*/) {}
    virtual void Unregister(IImpactor* /*impactor*/) {}
    // The damage settings of that id; all zero (harmless) for an unknown one.
    virtual DamageConfig GetDamageConfig(const std::string& /*impactId*/) { return {}; }
};

}  // namespace Core::Gameplay::Impact
