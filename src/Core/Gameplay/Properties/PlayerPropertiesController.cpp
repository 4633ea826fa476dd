/*
 * Applies damage, healing and equipment skills to the player model and derives the movement speeds
 * from the buffs in force. Impacts and regeneration meet in TakeImpact, which changes the model
 * first and then tells listeners, the screen and the server. Equipment events and the per-frame
 * Refresh move buffs through active and cooldown, and the speeds are recomputed from their base
 * values after such a change. The buffs are held twice, in a map by equipment id and in a list,
 * and AddBuff and RemoveBuff keep the two in step. Timers are compared with the server clock.
 */
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/Properties/IPlayerPropertiesEnvironment.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"

namespace Core::Gameplay::Properties {

namespace {

using GameShared::Config::LocationSkillType;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

const char* SkillTypeName(LocationSkillType type) {
    switch (type) {
        case LocationSkillType::None:
            return "None";
        case LocationSkillType::Passive:
            return "Passive";
        case LocationSkillType::Active:
            return "Active";
    }
    return "Unknown";
}

// Missing equipment and equipment without a skill both read as None, so callers can compare the
// type without null checks of their own.
LocationSkillType SkillTypeOf(const std::shared_ptr<::Gameplay::Equipment::EquipmentData>& equipment) {
    auto skill = equipment ? equipment->EquipmentSkill() : nullptr;
    return skill ? skill->LocationSkillType() : LocationSkillType::None;
}

// The range is symmetric, so the lowest int32 value is never returned: -3000000000 becomes
// -2147483647.
std::int32_t ClampToInt32(std::int64_t value) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, -limit, limit));
}

}  // namespace

PlayerPropertiesController::PlayerPropertiesController() = default;

PlayerPropertiesController::PlayerPropertiesController(Dependencies dependencies)
    : _playerInfo(std::move(dependencies.playerInfo)),
      _equipmentManager(std::move(dependencies.equipmentManager)),
      _environment(std::move(dependencies.environment)),
      _screens(std::move(dependencies.screens)) {
    if (!_playerInfo) throw std::invalid_argument("PlayerPropertiesController needs the player model");
    if (!_environment) throw std::invalid_argument("PlayerPropertiesController needs an environment");
    if (!_screens) throw std::invalid_argument("PlayerPropertiesController needs the screen operations");
    // The item is created when the inventory has none, so the healing code can read and set its
    // count without looking it up again.
    _bloodDrop = _playerInfo->Inventory().GetItemOrCreate(::Gameplay::Items::ItemID::CurrencyBlood);
    if (_equipmentManager) {
        // The handlers hold a plain this pointer, so the subscriptions must not outlive the
        // controller; Dispose ends them.
        _equipmentUpdated = _equipmentManager->OnEquipmentUpdated.Subscribe([this] {
            RefreshPassiveBuffs();
            UpdateActiveSkillEquipment();
        });
        _equipmentDeactivated = _equipmentManager->OnEquipmentDeactivated.Subscribe(
            [this](const std::shared_ptr<EquipmentData>& equipment) { OnEquipmentDeactivated(equipment); });
    }
    // The base speeds must be in place before the buffs are made, because RecalculateSpeeds
    // multiplies them.
    const auto speeds = _environment->MovementSpeed();
    _baseMovementSpeed = speeds.BaseMovementSpeed;
    _baseSprintSpeed = speeds.BaseSprintSpeed;
    _speedEffectTreshold = speeds.SpeedEffectTreshold;
    _speed.SetValue(_baseMovementSpeed);
    _sprintSpeed.SetValue(_baseSprintSpeed);
    RefreshPassiveBuffs();
    UpdateActiveSkillEquipment();
    RestoreSavedSkills();
}

PlayerPropertiesController::~PlayerPropertiesController() = default;

std::uint32_t PlayerPropertiesController::HealthCount() const {
    return _playerInfo ? _playerInfo->CurrentHealth() : 0;
}

std::uint32_t PlayerPropertiesController::MaxHealth() const {
    return _playerInfo ? _playerInfo->MaxHealth() : 0;
}

void PlayerPropertiesController::Refresh(float /*deltaTime*/) {
    // A controller made without dependencies stops here; the two steps below use the environment
    // and the player model unchecked.
    if (!_playerInfo) return;
    RefreshBuffTimers();
    RegenerateMaxHealth();
}

void PlayerPropertiesController::Dispose() {
    _equipmentUpdated.Unsubscribe();
    _equipmentDeactivated.Unsubscribe();
}

// ---- impacts ----

bool PlayerPropertiesController::TakeImpact(PropertyNames property, std::int32_t value, ImpactType impactType,
                                            bool sendHealthUpdateCommand) {
    // A player at 0 health takes no impact of either sign, so maximum health does not regenerate
    // while dead either.
    if (!_playerInfo || _playerInfo->CurrentHealth() == 0) return false;
    if (_environment->HasDamageProtection(impactType)) {
        OnImpactProtected.Invoke(property, impactType);
        return false;
    }
    std::uint32_t oldValue = 0;
    if (property == PropertyNames::Health) oldValue = _playerInfo->CurrentHealth();
    if (property == PropertyNames::MaxHealth) oldValue = _playerInfo->MaxHealth();
    // The subtraction runs in 64 bits and stops at 0 instead of wrapping: health 50 with value 80
    // gives -30, clamped to 0, while value -20 gives 70.
    const std::int64_t wanted = std::clamp<std::int64_t>(std::int64_t(oldValue) - std::int64_t(value), 0,
                                                         std::numeric_limits<std::uint32_t>::max());
    std::uint32_t newValue = 0;
    switch (property) {
        case PropertyNames::Health:
            _playerInfo->SetCurrentHealth(static_cast<std::uint32_t>(wanted));
            // The value is read back because the model has the last word on what it stores; the
            // delta must tell the real change, not the wanted one.
            newValue = _playerInfo->CurrentHealth();
            break;
        case PropertyNames::MaxHealth:
            _playerInfo->SetMaxHealth(static_cast<std::uint32_t>(wanted));
            newValue = _playerInfo->MaxHealth();
            // The regeneration counts from here on the server clock: a device clock set back or forward
            // must not shorten the wait.
            if (newValue != oldValue) _playerInfo->SetLastMaxHealthChange(_environment->ServerNow());
            break;
        default:
            throw std::out_of_range(Engine::Format("property {0}", wanted));
    }
    const ImpactResult result{property, impactType, oldValue, newValue,
                              static_cast<std::int32_t>(std::int64_t(newValue) - std::int64_t(oldValue))};
    // An impact without effect raises no event, shows no number and sends nothing.
    if (result.delta == 0) return false;
    OnTakeImpact.Invoke(result);
    ApplyImpactOutcome(result, sendHealthUpdateCommand);
    return true;
}

void PlayerPropertiesController::ApplyImpactOutcome(const ImpactResult& result,
                                                    bool sendHealthUpdateCommand) {
    _environment->ShowImpact(result.delta);
    if (sendHealthUpdateCommand) _environment->SendUpdateHealthCommand(*_playerInfo);
    // Current health is checked whatever property was hit. TakeImpact refuses a player already at
    // 0, so reaching 0 here is news, and it is reported after the number and the health update.
    if (_playerInfo->CurrentHealth() == 0) _environment->OnDeathOnLocation();
}

void PlayerPropertiesController::RegenerateMaxHealth() {
    if (_playerInfo->MaxHealth() >= _playerInfo->HealthLimit()) return;
    const auto config = _environment->Restore();
    // A period of 0 (or a broken negative one) never regenerates.
    if (config.Period <= 0) return;
    // Only whole periods count. With a period of 10, a value of 5 and 25 seconds elapsed, steps is
    // 2 and the gain 10. A last change later than the server's now gives a negative count and ends
    // at the check below.
    const auto elapsed =
        std::chrono::duration<double>(_environment->ServerNow() - _playerInfo->LastMaxHealthChange());
    const double steps = std::floor(elapsed.count() / config.Period);
    if (steps < 1) return;
    const double gain = steps * double(config.Value);
    // Converting a double outside the int64 range is undefined, so the gain is bounded first; a
    // gain that is not finite becomes 0, which TakeImpact drops.
    const std::int64_t value = std::isfinite(gain) ? std::int64_t(std::clamp(gain, -1e18, 1e18)) : 0;
    // The sign is turned because TakeImpact subtracts: a gain of 10 goes in as -10 and raises
    // maximum health. That change also moves the last-change time to now, which restarts the wait.
    TakeImpact(PropertyNames::MaxHealth, ClampToInt32(-value), ImpactType::Common, true);
}

// ---- healing ----

Tasks::Task<bool> PlayerPropertiesController::RestoreHealthAsync(std::uint32_t healAmount, bool playSound) {
    Engine::Debug::Log("RestoreHealth");
    if (!_playerInfo) co_return false;
    // The answer may come after the services are gone; the controller stays until then.
    auto keepAlive = weak_from_this().lock();
    // Both old amounts must be taken before the heal, which changes them; the analytics event
    // reports old and new side by side.
    const std::uint32_t healthOld = _playerInfo->CurrentHealth();
    const std::int32_t bloodOld = _bloodDrop->Count();
    std::uint32_t healed = 0;
    // The heal takes effect locally before the server is asked. From here on healed, the amount
    // really restored, is what counts, not healAmount, which may be 0 for as much as possible.
    if (!_playerInfo->RestoreHealthFromInventory(healAmount, healed)) co_return false;
    if (playSound) _environment->PlayHealthRestoredSound();
    _screens->FireEvent(AnalyticEventId::RestoreLife,
                        {{AnaliticParameterId::PlayerMaxHealth, std::int64_t(_playerInfo->MaxHealth())},
                         {AnaliticParameterId::PlayerHealthOld, std::int64_t(healthOld)},
                         {AnaliticParameterId::PlayerHealth, std::int64_t(_playerInfo->CurrentHealth())},
                         {AnaliticParameterId::BloodAmountOld, bloodOld},
                         {AnaliticParameterId::BloodAmount, _bloodDrop->Count()}});
    Engine::Debug::Log(Engine::Format("UseBloodAsync {0}", healed));
    bool refused = false;
    // A failure ends as a logged refusal rather than an exception to the caller, which lets
    // RestoreHealth drop the task. Only exceptions derived from std::exception are treated so.
    try {
        co_await _environment->UseBloodAsync(healed);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("UseBloodAsync {0} catch exception {1}", healed, exception.what()));
        refused = true;
    }
    if (!refused) co_return true;
    RollBackRestore(healed);
    co_return false;
}

void PlayerPropertiesController::RestoreHealth(std::uint32_t healAmount, bool playSound) {
    RestoreHealthAsync(healAmount, playSound).Forget();
}

void PlayerPropertiesController::RollBackRestore(std::uint32_t healed) {
    // The server kept its blood: take back the heal (health may have moved meanwhile) and the drops.
    const std::uint32_t health = _playerInfo->CurrentHealth();
    // The min keeps the unsigned subtraction from wrapping. If a heal of 50 took health from 30 to
    // 80 and damage then left 20, a refusal takes min(20, 50) and health becomes 0.
    _playerInfo->SetCurrentHealth(health - std::min(health, healed));
    // One drop comes back for each point healed, even when less health than that could be taken
    // away.
    _bloodDrop->SetCount(_bloodDrop->Count() + static_cast<std::int32_t>(healed));
    // Death is reported only if the rollback itself caused it; a player who died during the wait
    // had health 0 already.
    if (health > 0 && _playerInfo->CurrentHealth() == 0) _environment->OnDeathOnLocation();
}

// ---- buffs ----

std::shared_ptr<PlayerBuff> PlayerPropertiesController::CreateBuffFromEquipment(
    const std::shared_ptr<EquipmentData>& equipment) {
    auto skill = equipment ? equipment->EquipmentSkill() : nullptr;
    const LocationSkillType type = SkillTypeOf(equipment);
    const float multiplier = skill ? skill->SpeedMultiplier() : 0.0f;
    // A multiplier of 0 is refused because it would bring both speeds to 0 in RecalculateSpeeds.
    // Null equipment ends here too, as its multiplier reads as 0. The throw comes before any buff
    // is stored.
    if (multiplier == 0.0f || (type != LocationSkillType::Passive && type != LocationSkillType::Active)) {
        throw std::out_of_range(std::string("CreateBuffFromEquipment with ") +
                                (multiplier == 0.0f
                                     ? Engine::Format("speedMultiplier = {0}", multiplier)
                                     : Engine::Format("locationSkillType = {0}", SkillTypeName(type))));
    }
    if (type == LocationSkillType::Passive)
        return std::make_shared<PlayerBuff>(PropertyNames::Speed, multiplier, equipment);
    // An active skill gets the player model's record for this equipment id, so its end times live
    // there and a restored buff finds them already set.
    return std::make_shared<PlayerBuff>(PropertyNames::Speed, multiplier, equipment,
                                        _playerInfo->GetEquipmentSkillStates(equipment->StaticId()));
}

void PlayerPropertiesController::AddBuff(const std::shared_ptr<PlayerBuff>& buff) {
    const std::string key = buff->SourceEquipment()->StaticId();
    // The id is the key, so there is one buff per equipment id. A second one replaces the first in
    // the list as well; otherwise the old buff would still count towards the speed.
    if (auto it = _buffs.find(key); it != _buffs.end()) std::erase(_buffList, it->second);
    _buffs[key] = buff;
    _buffList.push_back(buff);
}

void PlayerPropertiesController::RemoveBuff(std::shared_ptr<PlayerBuff> buff) {
    _buffs.erase(buff->SourceEquipment()->StaticId());
    std::erase(_buffList, buff);
    // The state is cleared last, for holders that still keep the buff. The skill record is left
    // alone; RestoreSavedSkills drops it once its times have passed.
    buff->SetState(BuffState::None);
}

void PlayerPropertiesController::RecalculateSpeeds() {
    // The product starts from 1 and is applied to the base speeds, so repeated calls do not pile
    // up. Base speed 4 with active buffs of 1.5 and 1.2 gives 4 * 1.8 = 7.2; buffs in cooldown add
    // nothing.
    float multiplier = 1.0f;
    for (const auto& buff : _buffList)
        if (buff->State() == BuffState::Active && buff->Property() == PropertyNames::Speed)
            multiplier *= buff->Value();
    _speed.SetValue(_baseMovementSpeed * multiplier);
    _sprintSpeed.SetValue(_baseSprintSpeed * multiplier);
}

void PlayerPropertiesController::RefreshPassiveBuffs() {
    // Going from the back keeps the remaining indices valid while RemoveBuff erases elements.
    // Passive buffs are then rebuilt from the equipment now active; buffs of active skills keep
    // their state and timers.
    for (auto i = _buffList.size(); i-- > 0;) {
        if (i < _buffList.size() && _buffList[i]->IsPassive()) RemoveBuff(_buffList[i]);
    }
    if (_equipmentManager) {
        for (const auto& equipment : _equipmentManager->ActiveEquipment()) {
            if (SkillTypeOf(equipment) != LocationSkillType::Passive) continue;
            auto buff = CreateBuffFromEquipment(equipment);
            buff->SetState(BuffState::Active);
            AddBuff(buff);
        }
    }
    RecalculateSpeeds();
}

void PlayerPropertiesController::UpdateActiveSkillEquipment() {
    std::shared_ptr<EquipmentData> found;
    if (_equipmentManager) {
        for (const auto& equipment : _equipmentManager->ActiveEquipment()) {
            if (SkillTypeOf(equipment) == LocationSkillType::Active) {
                // The first match in the manager's order wins, so one active skill is current at a
                // time.
                found = equipment;
                break;
            }
        }
    }
    if (found == _currentActiveSkillEquipment) return;
    // The field is set before the event, so a listener that asks the controller gets the new
    // equipment. It is null when no active skill is left.
    _currentActiveSkillEquipment = found;
    OnActiveSkillEquipmentChanged.Invoke(_currentActiveSkillEquipment);
}

void PlayerPropertiesController::RestoreSavedSkills() {
    const auto now = _environment->ServerNow();
    const auto records = _playerInfo->EquipmentSkillStates();  // a copy: records are dropped on the way
    for (auto i = records.size(); i-- > 0;) {
        const auto& record = records[i];
        auto equipment =
            _equipmentManager ? _equipmentManager->ActiveEquipmentById(record->EquipmentStaticId) : nullptr;
        BuffState state = BuffState::None;
        if (SkillTypeOf(equipment) == LocationSkillType::Active) {
            // The active time is tested first because it ends before the cooldown does. With ends
            // at 10 and 70 seconds, a now of 5 gives Active, 30 gives Cooldown, and 70 or later
            // drops the record.
            if (record->ActiveBuffEndTime.Value > now)
                state = BuffState::Active;
            else if (record->CooldownEndTime.Value > now)
                state = BuffState::Cooldown;
        }
        if (state == BuffState::None) {
            _playerInfo->RemoveEquipmentSkillState(record);
            continue;
        }
        auto buff = CreateBuffFromEquipment(equipment);
        // The timers are not set here: they come with the record, so the skill goes on from where
        // it stood.
        buff->SetState(state);
        AddBuff(buff);
    }
    RecalculateSpeeds();
    UpdateActiveSkillEquipment();
}

bool PlayerPropertiesController::CanActivateSkill(const std::shared_ptr<EquipmentData>& equipment) const {
    return equipment && SkillTypeOf(equipment) == LocationSkillType::Active &&
           !_buffs.contains(equipment->StaticId());
}

void PlayerPropertiesController::ActivateEquipmentSkill(const std::shared_ptr<EquipmentData>& equipment) {
    if (!_playerInfo || !CanActivateSkill(equipment)) return;
    auto buff = CreateBuffFromEquipment(equipment);
    buff->SetState(BuffState::Active);
    AddBuff(buff);
    const auto now = _environment->ServerNow();
    // The cooldown is counted from the end of the effect: a duration of 10 seconds and a cooldown
    // of 60 end at now + 10 and now + 70. The times are set before listeners hear of the
    // activation, so they can read them.
    buff->SetTimers(now + buff->Duration(), now + buff->Duration() + buff->Cooldown());
    RecalculateSpeeds();
    OnSkillActivated.Invoke(buff);
}

std::shared_ptr<PlayerBuff> PlayerPropertiesController::GetEquipmentBuff(
    const std::shared_ptr<EquipmentData>& equipment) const {
    if (!equipment) return nullptr;
    auto it = _buffs.find(equipment->StaticId());
    return it == _buffs.end() ? nullptr : it->second;
}

void PlayerPropertiesController::RefreshBuffTimers() {
    if (_buffList.empty()) return;
    const auto now = _environment->ServerNow();
    bool cooldownStarted = false;
    for (auto i = _buffList.size(); i-- > 0;) {
        // Listeners called in this loop may change the list, so the index is checked again, and
        // the local pointer keeps the buff alive after its removal.
        if (i >= _buffList.size()) continue;
        auto buff = _buffList[i];
        if (buff->IsPassive()) continue;
        switch (buff->State()) {
            case BuffState::None:
            case BuffState::Ready:
                RemoveBuff(buff);
                break;
            case BuffState::Active:
                if (buff->ActiveBuffEndTime() <= now) {
                    // The state changes before the event, so listeners see a cooling buff. If the
                    // cooldown has run out as well, the buff is removed on the next refresh, not
                    // in this pass.
                    buff->SetState(BuffState::Cooldown);
                    cooldownStarted = true;
                    OnSkillCooldownStarted.Invoke(buff);
                }
                break;
            case BuffState::Cooldown:
                if (buff->CooldownEndTime() <= now) {
                    // The buff goes first, so a listener of OnSkillReady that asks
                    // CanActivateSkill no longer finds it in the way.
                    RemoveBuff(buff);
                    OnSkillReady.Invoke(_currentActiveSkillEquipment);
                }
                break;
            default:
                throw std::out_of_range(
                    Engine::Format("Unknown buff state: {0}", static_cast<int>(buff->State())));
        }
    }
    // Only the step from active to cooldown changes the product; a buff removed after its cooldown
    // had already stopped counting.
    if (cooldownStarted) RecalculateSpeeds();
}

void PlayerPropertiesController::OnEquipmentDeactivated(const std::shared_ptr<EquipmentData>& equipment) {
    auto buff = GetEquipmentBuff(equipment);
    if (buff) {
        if (buff->IsPassive()) {
            RemoveBuff(buff);
        } else if (buff->State() == BuffState::Active) {
            const auto now = _environment->ServerNow();
            buff->SetState(BuffState::Cooldown);
            buff->SetTimers(now, now + buff->Cooldown());
            OnSkillCooldownStarted.Invoke(buff);
        }
    }
    RecalculateSpeeds();
}

}  // namespace Core::Gameplay::Properties
