#pragma once

#include <cstdint>
#include <memory>

#include "Core/IDisposable.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::Configuration {
enum class CustomizationStage : std::int32_t;
}

namespace Gameplay::Customization {

// The player's look and NFT card in a gameplay run, registered in the gameplay service locator. Built out
// by the customization subsystem.
class CustomizationController : public Core::IDisposable {
public:
    // Shows the "loading" overlay, asks the game server to update the player's NFT card and hides the
    // overlay (also when the call fails, whose failure then reaches the caller). std::logic_error when the
    // app has no game network manager.
    virtual Tasks::Task<void> TryUpdateNftCard();
    // Without the customization screens there is no unfinished or waiting step to complete.
    virtual Tasks::Task<void> ApplyUncompletedCustomization() { co_return; }
    virtual Tasks::Task<bool> ApplyWaitedCustomization() { co_return false; }
    // The step a finished location leads to, offered by ApplyWaitedCustomization; without the
    // customization screens none is kept.
    virtual void SetWaitedCustomization(Location::Configuration::CustomizationStage /*stage*/) {}
    // The customization popup is showing (between ColorCustomizationOnShowMessage and
    // ColorCustomizationAfterShowMessage); without the customization screens it never shows.
    virtual bool IsOnShowColorCustomization() const { return false; }
    // The configuration of the clan (the bloodline catalogue under the server's enabled clans), or nullptr
    // with the error log "ClanByID not found {0}".
    virtual std::shared_ptr<ClanConfig> ClanByID(int id) const;
    void Dispose() override {}
};

}  // namespace Gameplay::Customization
