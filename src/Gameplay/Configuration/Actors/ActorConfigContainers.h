/*
 * Defines the records that are filed in an ActorConfigContainer, each under its own C++ type. They
 * derive from the empty marker interface so that one map can hold them all, and a reader gets the
 * concrete type back by asking for it. They are plain data, except the last, which computes a
 * client state from its public statuses and its private kind.
 */
#pragma once

// The records an actor's configuration container holds.

#include <memory>
#include <optional>
#include <vector>

#include "Core/Gameplay/Impact/ImpactSetting.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Configuration/Actors/ActorConfigType.h"
#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"

namespace Gameplay::Location::Configuration {
// Declaring the class is enough, since the record below only keeps a shared_ptr to it.
class LocationConfig;
}

namespace Gameplay::Configuration::Actors {

// An enemy's battle statistics.
struct ActorBattleConfigContainer final : IActorConfigContainer {
    explicit ActorBattleConfigContainer(std::shared_ptr<Battle::StaticConfigCharacterStats> characterStats)
        : CharacterStats(std::move(characterStats)) {}
    // Shared with everyone who fetches the record, so a change made through one pointer is seen by
    // all of them.
    std::shared_ptr<Battle::StaticConfigCharacterStats> CharacterStats;
};

// What the actor rewards.
struct ActorRewardConfigContainer final : IActorConfigContainer {
    explicit ActorRewardConfigContainer(GameShared::Config::RewardConfig rewardConfig)
        : RewardConfig(std::move(rewardConfig)) {}
    GameShared::Config::RewardConfig RewardConfig;
};

// What interacting with the actor costs.
struct ActorInteractionPriceConfigContainer final : IActorConfigContainer {
    // The two values are independent: either may be empty, and the constructor accepts any
    // combination.
    ActorInteractionPriceConfigContainer(std::optional<GameShared::Config::SkillId> skillId,
                                         std::optional<GameShared::Config::PriceConfig> priceConfig)
        : SkillId(std::move(skillId)), PriceConfig(std::move(priceConfig)) {}
    std::optional<GameShared::Config::SkillId> SkillId;
    std::optional<GameShared::Config::PriceConfig> PriceConfig;
};

// The damage the actor deals.
struct ActorImpactConfigContainer final : IActorConfigContainer {
    explicit ActorImpactConfigContainer(std::vector<Core::Gameplay::Impact::ImpactSetting> impacts)
        : Impacts(std::move(impacts)) {}
    // May be empty: an interactive object without damage still gets this record, so test the list
    // and not just the record's presence.
    std::vector<Core::Gameplay::Impact::ImpactSetting> Impacts;
};

// The location the actor belongs to.
struct LocationActorConfigurationContainer final : IActorConfigContainer {
    explicit LocationActorConfigurationContainer(
        std::shared_ptr<const Location::Configuration::LocationConfig> locationConfiguration)
        : LocationConfiguration(std::move(locationConfiguration)) {}
    // Points to const, so holders of the record can read the location's configuration but not
    // change it.
    std::shared_ptr<const Location::Configuration::LocationConfig> LocationConfiguration;
};

// What the server last said of the actor.
class LocationActorDtoContainer final : public IActorConfigContainer {
public:
    // Copies the three statuses and keeps no reference to the dto, which may change or go away
    // afterwards.
    LocationActorDtoContainer(const GameShared::Location::Data::LocationEntityDto& dto,
                              Actors::ActorConfigType configType)
        : ExistStatus(dto.ExistStatus),
          Enabled(dto.Enabled),
          Interacted(dto.Interacted),
          _configType(configType) {}

    // This status and the two below are public and writable; the next ClientState call reflects a
    // new value at once.
    GameShared::Location::Data::ExistStatus ExistStatus{};
    GameShared::Config::EnableStatus Enabled{};
    GameShared::Location::Data::InteractedStatus Interacted{};

    Core::Gameplay::States::StateNames ClientState() const;

private:
    // Set only by the constructor, because the dto's statuses are translated according to the
    // kind.
    Actors::ActorConfigType _configType;
};

}  // namespace Gameplay::Configuration::Actors
