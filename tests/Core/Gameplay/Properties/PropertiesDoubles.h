/*
 * Stands in for the surroundings of the code that computes player properties, so a test sets time,
 * damage protection, blood payments and worn pieces by hand and reads back what was requested. The
 * environment double answers its getters from public fields and adds each notification to a list
 * or counter. Location skills built here go into equipment pieces, and the pieces into the worn
 * list that the manager double hands out. Taking a piece off changes that list first and then
 * raises the events, so listeners can recompute from it.
 */
#pragma once
// Doubles of what the player properties reach: an environment that records and whose server clock and
// blood spending are set by the test, and an equipment manager with worn pieces.

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Properties/IPlayerPropertiesEnvironment.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"

namespace PropertiesTests {

using Core::Gameplay::ImpactType;
using Core::Gameplay::PropertyNames;

class PropertiesEnvironmentDouble final : public Core::Gameplay::Properties::IPlayerPropertiesEnvironment {
public:
    // A fixed start instead of the machine's clock, so elapsed times are the same on every run;
    // time stands still until a test calls Advance or assigns the field.
    Wire::DateTime serverNow{std::chrono::seconds(1'800'000'000)};
    GameShared::Static::Core::MovementSpeedClientConfig movement{4.0f, 8.0f, 6.0f};
    GameShared::Static::Core::RestoreConfig restore{5, 600};
    std::set<ImpactType> protectedTypes;

    std::vector<std::int32_t> shown;
    std::vector<std::uint32_t> healthReports;
    int deaths = 0;
    int restoredSounds = 0;
    // The screen operations the controller is given beside it (its analytics events).
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::vector<std::uint32_t> bloodSpent;
    // The answer to each UseBloodAsync in order; none queued: accepted at once.
    std::deque<Tasks::TaskCompletionSource<void>> bloodAnswers;

    void Advance(std::chrono::seconds by) { serverNow += by; }

    Wire::DateTime ServerNow() override { return serverNow; }
    GameShared::Static::Core::MovementSpeedClientConfig MovementSpeed() override { return movement; }
    GameShared::Static::Core::RestoreConfig Restore() override { return restore; }
    bool HasDamageProtection(ImpactType type) override { return protectedTypes.contains(type); }
    void ShowImpact(std::int32_t delta) override { shown.push_back(delta); }
    void SendUpdateHealthCommand(Gameplay::Player::PlayerInfo& player) override {
        // The health is read at the moment of the call, so a report made before the player's value
        // is updated records the old number.
        healthReports.push_back(player.CurrentHealth());
    }
    void OnDeathOnLocation() override { ++deaths; }
    void PlayHealthRestoredSound() override { ++restoredSounds; }
    Tasks::Task<void> UseBloodAsync(std::uint32_t count) override {
        // The amount is recorded before the answer is looked up, so it is listed even while its
        // task is pending. With two queued answers, the first two calls wait on them in turn and a
        // third completes at once.
        bloodSpent.push_back(count);
        if (bloodAnswers.empty()) return Tasks::CompletedTask();
        auto answer = bloodAnswers.front();
        bloodAnswers.pop_front();
        return answer.Task();
    }
};

// A skill with only its location values.
inline std::shared_ptr<Gameplay::Battle::Skills::SkillData> LocationSkill(
    GameShared::Config::LocationSkillType type, float multiplier, float lifetime = 0, float cooldown = 0) {
    // Fields not set here keep their defaults; a skill made with two arguments has zero lifetime
    // and zero cooldown.
    auto skill = std::make_shared<Gameplay::Battle::Skills::SkillData>();
    skill->locationSkillType = type;
    skill->speedMultiplier = multiplier;
    skill->lifetime = lifetime;
    skill->cooldownSeconds = cooldown;
    return skill;
}

class EquipmentDouble final : public Gameplay::Equipment::EquipmentData {
public:
    EquipmentDouble(std::string id, std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> skill)
        : _id(std::move(id)), _skill(std::move(skill)) {}
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return _skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }
    std::string StaticId() const override { return _id; }

private:
    std::string _id;
    // Shared with whoever created the piece: a change made to the skill afterwards is seen here
    // too.
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> _skill;
    Gameplay::Equipment::EquipmentConfig _config;
};

class WornEquipmentDouble final : public Gameplay::Equipment::IEquipmentManager {
public:
    std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>> worn;

    // Takes the piece off and tells the listeners as the real manager does.
    void TakeOff(const std::shared_ptr<Gameplay::Equipment::EquipmentData>& piece) {
        // The piece leaves the list before either event, so a listener that asks for the active
        // equipment no longer finds it. Entries are matched by pointer, and the events are raised
        // even when nothing was removed.
        std::erase(worn, piece);
        OnEquipmentDeactivated.Invoke(piece);
        OnEquipmentUpdated.Invoke();
    }

    std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>> ActiveEquipment() const override {
        // A copy, so a caller may go on iterating its result while a piece is taken off.
        return worn;
    }
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(const std::string&) override {
        return nullptr;
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { return Tasks::CompletedTask(); }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData>,
                                            bool) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> CheckActiveEquipment() override { return Tasks::CompletedTask(); }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    void Dispose() override {}
};

}  // namespace PropertiesTests
