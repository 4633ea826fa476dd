#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/IPlayerPropertiesController.h"
#include "Core/Gameplay/Properties/PlayerBuff.h"
#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Equipment {
class EquipmentData;
class IEquipmentManager;
}  // namespace Gameplay::Equipment
namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Core::Gameplay::Impact {
class IImpactor;
}

namespace Core::UI {
class IScreenOperations;
}

namespace Core::Gameplay::Properties {

class IPlayerPropertiesEnvironment;

// The player's health, maximum health, speeds and equipment skill timers while the gameplay services live.
// Every impact on the player passes through TakeImpact, healing with blood through RestoreHealth. A
// gameplay service registered by the gameplay initializer; refreshed once a frame by the gameplay manager
// while a location runs. Main thread; every event is raised synchronously.
class PlayerPropertiesController : public IPlayerPropertiesController,
                                   public ::Core::Interfaces::IRefreshable,
                                   public ::Core::IDisposable,
                                   public std::enable_shared_from_this<PlayerPropertiesController> {
public:
    using EquipmentData = ::Gameplay::Equipment::EquipmentData;

    struct Dependencies {
        std::shared_ptr<::Gameplay::Player::PlayerInfo> playerInfo;
        // Optional: without it no buff is ever made.
        std::shared_ptr<::Gameplay::Equipment::IEquipmentManager> equipmentManager;
        std::shared_ptr<IPlayerPropertiesEnvironment> environment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
    };

    // Without dependencies: a controller of nothing (every impact and heal is refused).
    PlayerPropertiesController();
    // Reads "movement_speed", makes the passive buffs, restores the saved skills. Throws
    // std::invalid_argument without a player model, an environment or the screen operations.
    explicit PlayerPropertiesController(Dependencies dependencies);
    ~PlayerPropertiesController() override;

    // ---- events ----
    Engine::Event<const ImpactResult&> OnTakeImpact;
    Engine::Event<PropertyNames, ImpactType> OnImpactProtected;
    Engine::Event<Impact::IImpactor*> OnAddImpactor;
    Engine::Event<Impact::IImpactor*> OnRemoveImpactor;
    Engine::Event<const std::shared_ptr<EquipmentData>&> OnActiveSkillEquipmentChanged;
    Engine::Event<const std::shared_ptr<PlayerBuff>&> OnSkillActivated;
    Engine::Event<const std::shared_ptr<PlayerBuff>&> OnSkillCooldownStarted;
    Engine::Event<const std::shared_ptr<EquipmentData>&> OnSkillReady;

    // ---- properties ----
    Utils::ObservableVars::Observable<float>& Speed() { return _speed; }
    Utils::ObservableVars::Observable<float>& SprintSpeed() { return _sprintSpeed; }
    float SpeedEffectTreshold() const { return _speedEffectTreshold; }
    // Virtual, as the skill button's users are tested against doubles.
    virtual std::shared_ptr<EquipmentData> CurrentActiveSkillEquipment() const {
        return _currentActiveSkillEquipment;
    }
    std::uint32_t HealthCount() const;
    std::uint32_t MaxHealth() const;
    const std::vector<std::shared_ptr<PlayerBuff>>& Buffs() const { return _buffList; }

    // Buff timers, then maximum-health regeneration; the frame time is not used.
    void Refresh(float deltaTime) override;
    // Unsubscribes from the equipment manager.
    void Dispose() override;

    // A positive value lowers the property, a negative one raises it. Refused (false) for a dead player, a
    // protected impact type and an impact that changes nothing. Only Health and MaxHealth take impacts:
    // Speed throws std::out_of_range.
    bool TakeImpact(PropertyNames property, std::int32_t value, ImpactType impactType,
                    bool sendHealthUpdateCommand);

    // Heals with blood drops (healAmount 0: as much as possible) at once and spends them on the server.
    // Completes with false when nothing could be healed, or when the server refused the spending: the heal
    // and the blood are then given back. Completes with true once the server took it.
    virtual Tasks::Task<bool> RestoreHealthAsync(std::uint32_t healAmount, bool playSound);
    // The same, not awaited.
    void RestoreHealth(std::uint32_t healAmount, bool playSound) override;

    bool CanActivateSkill(const std::shared_ptr<EquipmentData>& equipment) const;
    virtual void ActivateEquipmentSkill(const std::shared_ptr<EquipmentData>& equipment);
    virtual std::shared_ptr<PlayerBuff> GetEquipmentBuff(
        const std::shared_ptr<EquipmentData>& equipment) const;

    void OnAdd(Impact::IImpactor* impactor) { OnAddImpactor.Invoke(impactor); }
    void OnRemove(Impact::IImpactor* impactor) { OnRemoveImpactor.Invoke(impactor); }

private:
    void ApplyImpactOutcome(const ImpactResult& result, bool sendHealthUpdateCommand);
    void RegenerateMaxHealth();
    void RefreshBuffTimers();
    void RefreshPassiveBuffs();
    void UpdateActiveSkillEquipment();
    void RestoreSavedSkills();
    void RecalculateSpeeds();
    void OnEquipmentDeactivated(const std::shared_ptr<EquipmentData>& equipment);
    std::shared_ptr<PlayerBuff> CreateBuffFromEquipment(const std::shared_ptr<EquipmentData>& equipment);
    void AddBuff(const std::shared_ptr<PlayerBuff>& buff);
    void RemoveBuff(std::shared_ptr<PlayerBuff> buff);  // by value: callers pass list elements
    void RollBackRestore(std::uint32_t healed);

    std::shared_ptr<::Gameplay::Player::PlayerInfo> _playerInfo;
    std::shared_ptr<::Gameplay::Inventory::InventoryItemModel> _bloodDrop;
    std::shared_ptr<::Gameplay::Equipment::IEquipmentManager> _equipmentManager;
    std::shared_ptr<IPlayerPropertiesEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    std::map<std::string, std::shared_ptr<PlayerBuff>> _buffs;
    std::vector<std::shared_ptr<PlayerBuff>> _buffList;
    std::shared_ptr<EquipmentData> _currentActiveSkillEquipment;
    float _baseMovementSpeed = 0.0f;
    float _baseSprintSpeed = 0.0f;
    float _speedEffectTreshold = 0.0f;
    Utils::ObservableVars::Observable<float> _speed{"PlayerSpeed", 0.0f};
    Utils::ObservableVars::Observable<float> _sprintSpeed{"PlayerSprintSpeed", 0.0f};
    Engine::Subscription _equipmentUpdated;
    Engine::Subscription _equipmentDeactivated;
};

}  // namespace Core::Gameplay::Properties
