#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Gameplay/Customization/ICustomizationEnvironment.h"
#include "Gameplay/Customization/ICustomizationRegistry.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Interfaces/CustomizationMessages.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Tasks/Task.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Customization {

// The equipment a character gets with its clan, and the equipment of the sect stage.
struct ClanEquipment {
    std::vector<GameShared::Config::IdLevel> ClanStage;
    std::vector<GameShared::Config::IdLevel> SectStage;
};

// Character creation in stages and the look registry of a gameplay session: clans, sects and creation
// steps by id, the clans and sects the server enables (read once, when made), attachment unlock levels
// and the clan equipment. It opens the creation window of a stage, finishes or breaks it, and at gameplay
// start catches up with the stages and levels that the completed story locations call for. Registered in
// the gameplay service locator; main thread.
class CustomizationController
    : public ::Core::IDisposable,
      public ICustomizationRegistry,
      public ::Core::MessageSystem::IMessageListener<ColorCustomizationOnShowMessage>,
      public ::Core::MessageSystem::IMessageListener<ColorCustomizationAfterShowMessage> {
public:
    static constexpr const char* ClanCustomizationLoadingKey = "popup/loading_customization_done_clan";
    static constexpr const char* SectCustomizationLoadingKey = "popup/loading_customization_done_sect";
    static constexpr const char* WeaponCustomizationLoadingKey = "popup/loading_customization_done_weapon";
    static constexpr const char* BodyCustomizationLoadingKey = "popup/loading_customization_done_body";

    struct Dependencies {
        std::shared_ptr<const CustomizationModuleConfig> moduleConfig;  // none: an empty one
        // The server's "content_states", as read when the session is made.
        std::vector<int> enabledClans;
        std::vector<int> enabledSects;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<ICustomizationEnvironment> environment;
        std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus;
    };

    // Without dependencies nothing is configured and nothing is started (test doubles that override the
    // routines use it so).
    explicit CustomizationController(Dependencies dependencies = {});
    ~CustomizationController() override;
    void Dispose() override;

    void OnMessage(const ColorCustomizationOnShowMessage& message) override;
    void OnMessage(const ColorCustomizationAfterShowMessage& message) override;

    // ---- registry ----
    // nullptr with the error log "ClanByID not found {0}".
    std::shared_ptr<ClanConfig> ClanByID(int id) const override;
    // nullptr with the error log "SectById not found {0}" (0, no sect, included).
    std::shared_ptr<SectConfig> SectById(int id) const override;
    // nullptr with the error log "CustomizationStepById not found {0}" (the stage's name).
    const CustomizationStepConfig* CustomizationStepById(CustomizationStage id) const;
    const std::vector<std::shared_ptr<ClanConfig>>& AvailableClanConfigs() const override {
        return _availableClans;
    }
    const std::vector<std::shared_ptr<SectConfig>>& SectConfigs() const { return _sects; }
    const std::vector<std::shared_ptr<SectConfig>>& AvailableSectConfigs() const override {
        return _availableSects;
    }
    const std::vector<std::shared_ptr<ClanConfig>>& ClanConfigs() const {
        return _moduleConfig->ClanConfigs();
    }
    const std::vector<CustomizationStepConfig>& CustomizationStepConfigs() const {
        return _moduleConfig->CustomizationStepConfigs();
    }
    const CustomizationModuleConfig& ModuleConfig() const { return *_moduleConfig; }

    static std::string GetLoadingKey(CustomizationStage stage);
    // The creation step the server's record backs: 5 with a stored look, else 2 with clan and body, else
    // 1 with a name, else 0.
    static int ProvenCreationStep(const GameShared::User::Data::PlayerProgressDto& record);
    std::vector<AttachmentStatus> GetAttachmentStatusesByLevel(int level) const;
    // Only this controller's copies change; the configuration stays as it is.
    void SetAttachmentUnlockLevel(AttachmentType attachmentType, int level);
    // std::out_of_range for a clan the configuration lacks.
    const ClanEquipment& GetClanEquipment(int clanId);

    // ---- state ----
    bool IsOnCustomization() const { return _isOnCustomization; }
    virtual bool IsOnShowColorCustomization() const { return _isOnShowColorCustomization; }
    bool CanUpdateNftCard() const { return _canUpdateNftCard; }
    CustomizationStage WaitedCustomizationStep() const { return _waitedCustomizationStep; }

    // ---- creation ----
    // Whether the stage was completed (false: refused, broken off, or the app ended).
    Tasks::Task<bool> StartCreation(CustomizationStage customization);
    // The player confirmed the window's last panel. A failure takes the overlay down, shows the error and
    // ends the stage as not started, then reaches the caller.
    Tasks::Task<void> FinishCreation(CustomizationStage customizationStage);
    // The player closed the window: the stored look comes back, and the inventory from the server.
    void BreakCustomization();
    // The server refused the stage's result: broken off as above, the stage stays due and opens again on
    // the next occasion (the lobby, a dungeon win, the next start).
    void BreakFailedCustomization();
    virtual void SetWaitedCustomization(CustomizationStage value);
    virtual Tasks::Task<bool> ApplyWaitedCustomization();
    // Gameplay start: the stages and level-ups that the completed locations call for, then one avatar
    // upload when the level rose.
    virtual Tasks::Task<void> ApplyUncompletedCustomization();
    // Raises the player to expectedLevel and stores the look with it; false when already there.
    Tasks::Task<bool> LevelUpForLevel(int expectedLevel);
    Tasks::Task<void> ApplyCustomizationIfNeeded(CustomizationStage stage, Player::PlayerInfo& playerInfo);
    // Only while no stage runs and the account's card has to be updated: "loading" overlay, upload, overlay
    // down (on failure too, with the error shown; the failure then reaches the caller).
    virtual Tasks::Task<void> TryUpdateNftCard();
    Tasks::Task<void> PutOnClanEquipment();
    Tasks::Task<void> PreloadClanBundles(Tasks::CancellationToken token);
    Tasks::Task<void> ShowClanSelectionComplete();
    Tasks::Task<void> ShowSectSelectionComplete();
    void SetActive(bool value) { _isActive = value; }
    void SetCanUpdateNftCardState(bool canUpdate) { _canUpdateNftCard = canUpdate; }

private:
    // work under the loading overlay; a failure ends as EndAfterFailure and reaches the caller.
    Tasks::Task<void> UnderLoading(std::string key, bool imageBackground, bool showError,
                                   std::function<Tasks::Task<void>()> work);
    // A failed stage routine: overlay down, the error shown (none for an empty text), nothing running.
    void EndAfterFailure(const std::shared_ptr<void>& loading, const std::string& what);

    Dependencies _dependencies;
    std::shared_ptr<const CustomizationModuleConfig> _moduleConfig;
    std::vector<std::shared_ptr<ClanConfig>> _availableClans;
    std::vector<std::shared_ptr<SectConfig>> _sects;
    std::vector<std::shared_ptr<SectConfig>> _availableSects;
    bool _isOnCustomization = false;
    bool _isOnShowColorCustomization = false;
    bool _windowShown = false;
    std::uint64_t _creation = 0;
    bool _canUpdateNftCard = true;
    bool _wasInterrupted = false;
    CustomizationStage _waitedCustomizationStep = CustomizationStage::None;
    bool _isActive = true;
    // Expires with the controller: a creation that resumes after the session has ended touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::map<int, std::shared_ptr<ClanConfig>> _clanCash;
    std::map<int, std::shared_ptr<SectConfig>> _sectCash;
    std::map<CustomizationStage, CustomizationStepConfig> _customizationStepCash;
    std::vector<AttachmentTypeByLevel> _attachmentTypeByLevels;
    bool _clanEquipmentInitialized = false;
    std::map<int, ClanEquipment> _clanEquipmentCash;
    bool _subscribed = false;
};

}  // namespace Gameplay::Customization
