/*
 * Every read goes from the actor to its configuration container and on to a typed record, and
 * nothing is kept between reads. The reward and impact reads treat a null actor as empty, while
 * the statistics reads throw std::logic_error for it. Both statistics reads take the battle
 * record's statistics and turn its id lists into new objects through the same helper.
 */
#include "Core/Gameplay/Fields/ActorConfigProviders.h"

#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Network/GameShared/Static/Statics.h"

namespace Core::Gameplay::Fields {

namespace {

using ::Gameplay::Battle::StaticConfigCharacterStats;
using ::Gameplay::Configuration::Actors::ActorBattleConfigContainer;

ActorSystem::IActor& RequireActor(ActorSystem::IActor* actor) {
    if (!actor) throw std::logic_error("ActorConfigCharacterStatsProvider has no actor");
    return *actor;
}

// The result shares ownership of the record's statistics instead of copying them, so a change made
// through it shows in the configuration.
std::shared_ptr<StaticConfigCharacterStats> BattleStatsOf(ActorSystem::IActor& actor) {
    auto stats = actor.ConfigContainer().GetConfigContainer<ActorBattleConfigContainer>()->CharacterStats;
    if (!stats) throw std::logic_error("ActorBattleConfigContainer of " + actor.Id() + " has no statistics");
    return stats;
}

// The provider's own data wins; the global configuration is asked only when that is unset, and
// having neither is an error.
std::shared_ptr<const GameShared::Static::Statics> StaticsOr(
    std::shared_ptr<const GameShared::Static::Statics> statics) {
    if (statics) return statics;
    const auto global = App::GlobalConfig();
    if (global && global->StaticConfigs()) return global->StaticConfigs();
    throw std::logic_error("ActorConfigCharacterStatsProvider has no static data");
}

template <class Ids>
void AppendStats(ICharacterStatsValue::Stats& stats, const Ids& ids, bool isUnique,
                 const std::shared_ptr<const GameShared::Static::Statics>& statics) {
    // Returning before the lookup means an actor without extra ids needs no static data at all.
    if (ids.empty()) return;
    const auto registry = StaticsOr(statics);
    // Order is kept and a repeated id is not merged: the ids a, b, a append three separate
    // objects.
    for (const auto& id : ids)
        stats.push_back(std::make_shared<StaticConfigCharacterStats>(*registry, std::string(id), isUnique));
}

}  // namespace

std::vector<::Gameplay::Items::InventoryItemPair> ActorConfigRewardProvider::Items() const {
    if (!actor) return {};
    const auto reward =
        actor->ConfigContainer()
            .GetConfigContainer<::Gameplay::Configuration::Actors::ActorRewardConfigContainer>();
    return ::Gameplay::Items::ItemPairArrayExtensions::ToInventoryItemPairs(reward->RewardConfig.Items);
}

std::vector<Impact::ImpactSetting> ActorConfigImpactProvider::impacts() const {
    if (!actor) return {};
    return actor->ConfigContainer()
        .GetConfigContainer<::Gameplay::Configuration::Actors::ActorImpactConfigContainer>()
        ->Impacts;
}

ICharacterStatsValue::Stats ActorConfigCharacterStatsProvider::enemiesStats() const {
    ActorSystem::IActor& actor = RequireActor(m_actor);
    const auto main = BattleStatsOf(actor);
    // The main enemy takes index 0, so two additional ids give a list of three.
    Stats stats{main};
    // An actor without a configuration counts as not unique. The flag reaches only the additional
    // enemies.
    const bool isUnique = actor.Configuration() && actor.Configuration()->IsUnique();
    AppendStats(stats, main->AdditionalEnemiesIds(), isUnique, statics);
    return stats;
}

ICharacterStatsValue::Stats ActorConfigCharacterStatsProvider::alliesStats() const {
    ActorSystem::IActor& actor = RequireActor(m_actor);
    Stats stats;
    // The actor's own statistics are not added, so no ally ids means an empty list. The temporary
    // statistics pointer lives until the call returns, which keeps the id list valid inside it.
    AppendStats(stats, BattleStatsOf(actor)->AlliesIds(), false, statics);
    return stats;
}

}  // namespace Core::Gameplay::Fields
