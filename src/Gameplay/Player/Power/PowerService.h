#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Player/Power/IPowerService.h"

namespace Gameplay::Player::Power {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then the power
// level stays 0 and there is no next level).
class PowerService : public IPowerService, public ::Core::Placeholder {
public:
    PowerService()
        : Placeholder(typeid(PowerService), "the battle loadout is not built: the power level stays 0") {}
    void Initialize() {}
    Utils::ObservableVars::Observable<std::uint32_t>& PowerLevelObservable() override { return _powerLevel; }
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> NextPowerLevelStatic() const override {
        return nullptr;
    }
    bool IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const override;
    void Dispose() override {}

private:
    Utils::ObservableVars::Observable<std::uint32_t> _powerLevel{"PowerLevel", 0};
};

}  // namespace Gameplay::Player::Power
