/*
 * Turns static data into the records of an actor. The provider builds one initializer per kind,
 * all sharing one registry, and lends out the one asked for; its Initialize looks up the static
 * record and files the results in the actor's container. The initializers keep no state per actor,
 * so one instance serves every actor of its kind. As the container refuses a second record of a
 * type, an initializer that has filed a record for an actor throws std::invalid_argument if it is
 * run on that actor again.
 */
#include "Gameplay/Configuration/Actors/ActorConfigInitializers.h"

#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Network/GameShared/Static/Location/DestroyableActorStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Configuration::Actors {

namespace {

using Core::Gameplay::ActorSystem::IActor;
using namespace GameShared::Static::Location;

class StaticsInitializer : public IActorConfigInitializer {
public:
    explicit StaticsInitializer(std::shared_ptr<const GameShared::Static::Statics> statics)
        : _statics(std::move(statics)) {}

protected:
    // A null registry is accepted at construction and only reported here, so the std::logic_error
    // comes from the first Initialize and not from building the provider.
    const GameShared::Static::Statics& Statics() const {
        if (!_statics) throw std::logic_error("ActorConfigInitializer without static data");
        return *_statics;
    }

private:
    std::shared_ptr<const GameShared::Static::Statics> _statics;
};

// Works for any static record with a Reward member. The shared_ptr's type decides the key, so the
// reward is filed under ActorRewardConfigContainer whichever static type it came from.
template <class TStatic>
void AddReward(IActor& actor, const TStatic& record) {
    actor.ConfigContainer().AddConfigContainer(std::make_shared<ActorRewardConfigContainer>(record.Reward));
}

// Serves actors of kind None. Their record is found by location and actor id instead of the static
// id, so two actors with the same static id can have different prices.
class GeneralItemConfigInitializer final : public StaticsInitializer {
public:
    using StaticsInitializer::StaticsInitializer;
    void Initialize(IActor& actor, const std::string& /*configStaticId*/,
                    const std::string& locationId) override {
        const auto destroyable =
            Statics().TryGet<DestroyableActorStatic>(DestroyableActorStatic::GetId(locationId, actor.Id()));
        // Having no record is normal for this kind: the actor simply gets no price record, and
        // readers should use TryGetConfigContainer, since GetConfigContainer would throw.
        if (!destroyable) return;
        actor.ConfigContainer().AddConfigContainer(
            std::make_shared<ActorInteractionPriceConfigContainer>(destroyable->SkillId, destroyable->Price));
    }
};

template <class TStatic>
class RewardConfigInitializer final : public StaticsInitializer {
public:
    using StaticsInitializer::StaticsInitializer;
    void Initialize(IActor& actor, const std::string& configStaticId,
                    const std::string& /*locationId*/) override {
        AddReward(actor, *Statics().Get<TStatic>(configStaticId));
    }
};

class EnemyConfigInitializer final : public StaticsInitializer {
public:
    using StaticsInitializer::StaticsInitializer;
    void Initialize(IActor& actor, const std::string& configStaticId,
                    const std::string& /*locationId*/) override {
        // Looked up before anything is filed, so an unknown id throws while the actor's container
        // is still untouched.
        const auto enemy = Statics().Get<EnemyStatic>(configStaticId);
        // An actor without a configuration counts as not unique, as does one whose configuration
        // finds no actor type.
        const bool isUnique = actor.Configuration() && actor.Configuration()->IsUnique();
        actor.ConfigContainer().AddConfigContainer(std::make_shared<ActorBattleConfigContainer>(
            std::make_shared<Battle::StaticConfigCharacterStats>(*enemy, isUnique)));
        AddReward(actor, *enemy);
    }
};

class InteractiveObjectConfigInitializer final : public StaticsInitializer {
public:
    using StaticsInitializer::StaticsInitializer;
    void Initialize(IActor& actor, const std::string& configStaticId,
                    const std::string& /*locationId*/) override {
        const auto interactiveObject = Statics().Get<InteractiveObjectStatic>(configStaticId);
        AddReward(actor, *interactiveObject);
        // Filed even when ImpactsOf returns an empty list, so every initialized interactive object
        // has an impact record.
        actor.ConfigContainer().AddConfigContainer(
            std::make_shared<ActorImpactConfigContainer>(ImpactsOf(*interactiveObject)));
    }
};

}  // namespace

std::vector<Core::Gameplay::Impact::ImpactSetting> ImpactsOf(
    const InteractiveObjectStatic& interactiveObject) {
    using Core::Gameplay::ImpactType;
    using Core::Gameplay::PropertyNames;
    // The array fixes the order of the result. With HpDamage 5, SunDamage 0 and WaterDamage 3 the
    // list becomes Common 5, Water 3; with three zeros it is empty.
    const std::pair<ImpactType, std::uint32_t> damages[] = {
        {ImpactType::Common, interactiveObject.HpDamage},
        {ImpactType::Sun, interactiveObject.SunDamage},
        {ImpactType::Water, interactiveObject.WaterDamage}};
    std::vector<Core::Gameplay::Impact::ImpactSetting> impacts;
    for (const auto& [type, damage] : damages)
        if (damage != 0) impacts.emplace_back(PropertyNames::Health, type, static_cast<std::int32_t>(damage));
    return impacts;
}

ActorConfigInitializersProvider::ActorConfigInitializersProvider(
    std::shared_ptr<const GameShared::Static::Statics> statics) {
    // Each initializer gets its own copy of the shared_ptr, so the registry lives at least as long
    // as the provider. All five kinds of ActorConfigType are registered here; a new kind needs an
    // entry too, or its lookup returns false.
    _configInitializers.emplace(ActorConfigType::None,
                                std::make_unique<GeneralItemConfigInitializer>(statics));
    _configInitializers.emplace(ActorConfigType::LocationItem,
                                std::make_unique<RewardConfigInitializer<LocationItemStatic>>(statics));
    _configInitializers.emplace(ActorConfigType::Victim,
                                std::make_unique<RewardConfigInitializer<VictimStatic>>(statics));
    _configInitializers.emplace(ActorConfigType::Enemy, std::make_unique<EnemyConfigInitializer>(statics));
    _configInitializers.emplace(ActorConfigType::InteractiveObject,
                                std::make_unique<InteractiveObjectConfigInitializer>(statics));
}

// The pointer handed out is not owned by the caller and is valid only while the provider exists.
// On a miss it is set to nullptr.
bool ActorConfigInitializersProvider::TryGetConfigInitializer(ActorConfigType type,
                                                              IActorConfigInitializer*& initializer) const {
    const auto found = _configInitializers.find(type);
    initializer = found == _configInitializers.end() ? nullptr : found->second.get();
    return initializer != nullptr;
}

}  // namespace Gameplay::Configuration::Actors
