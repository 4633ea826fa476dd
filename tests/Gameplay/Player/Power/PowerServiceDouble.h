#pragma once

// A power service for tests of its users: the level and the availability are set by the test; there is
// no level record, and an upgrade answers the scripted result (counted).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Player/Power/IPowerService.h"

namespace GameplayTests {

class PowerServiceDouble : public Gameplay::Player::Power::IPowerService {
public:
    using Record = std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic>;

    Utils::ObservableVars::Observable<std::uint32_t>& PowerLevelObservable() override { return level; }
    Utils::ObservableVars::Observable<bool>& IsUpgradeAvailable() override { return available; }
    Record CurrentPowerLevelStatic() const override { return nullptr; }
    Record NextPowerLevelStatic() const override { return nullptr; }
    Tasks::Task<bool> UpgradePowerLevel() override {
        ++upgrades;
        co_return upgradeResult;
    }
    void OpenPowerPanel() override { ++panelsOpened; }
    bool IsLocationCompleted(const std::string& locationId) const override {
        return locationId.empty() || locationId == completedLocation;
    }
    std::optional<std::uint32_t> GetLastSeenPowerLevelAnimation() const override { return lastSeen; }
    void SetLastSeenPowerAnimation(std::uint32_t seen) override { lastSeen = seen; }
    bool IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType) const override { return false; }
    void Dispose() override {}

    Utils::ObservableVars::Observable<std::uint32_t> level{"PowerLevel", 0};
    Utils::ObservableVars::Observable<bool> available{"IsUpgradeAvailable", false};
    std::string completedLocation;
    std::optional<std::uint32_t> lastSeen;
    bool upgradeResult = true;
    int upgrades = 0;
    int panelsOpened = 0;
};

}  // namespace GameplayTests
