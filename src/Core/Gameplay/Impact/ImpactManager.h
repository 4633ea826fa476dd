#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Gameplay/Impact/IImpactManager.h"

namespace Core::Gameplay::Impact {

// The registry of a location's impactors and the damage settings by id from the "impact" client
// configuration. Made by the services factory; registered by the gameplay initializer.
class ImpactManager : public IImpactManager {
public:
    // Reads "impact" from the app's global configuration (none: no settings).
    ImpactManager();
    // With these settings; a later entry of an id replaces an earlier one.
    explicit ImpactManager(const std::vector<DamageConfig>& damageConfigs);

    void Register(IImpactor* impactor) override;
    void Unregister(IImpactor* impactor) override;
    // Logs the warning "DamageConfig by id " + id + " not found" for an unknown id.
    DamageConfig GetDamageConfig(const std::string& impactId) override;
    // Refreshes every impactor in registration order, over a snapshot taken when the list last changed.
    void Refresh(float deltaTime) override;
    // Disposes every impactor (each unregisters itself) and forgets them.
    void Dispose() override;

    const std::vector<IImpactor*>& Impactors() const { return _impactorsList; }

private:
    std::vector<IImpactor*> _impactorsList;
    bool _impactorsArrayRefresh = false;
    std::vector<IImpactor*> _impactorsArray;
    std::map<std::string, DamageConfig> _damageConfigs;
};

}  // namespace Core::Gameplay::Impact
