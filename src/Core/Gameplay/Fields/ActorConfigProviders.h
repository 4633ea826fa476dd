#pragma once

// Values read from the configuration records of an actor (its reward, its impacts, its battle
// statistics), looked up on every read. A provider without an actor gives none; an actor that lacks the
// record throws the container's std::out_of_range.

#include <memory>
#include <vector>

#include "Core/Gameplay/Fields/Values.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace GameShared::Static {
class Statics;
}

namespace Core::Gameplay::Fields {

class ActorConfigRewardProvider final : public IItemsValue {
public:
    // The actor's reward record as item pairs; empty without an actor.
    std::vector<::Gameplay::Items::InventoryItemPair> Items() const override;

    ActorSystem::IActor* actor = nullptr;
};

class ActorConfigImpactProvider final : public IImpactValue {
public:
    // The actor's impact record; empty without an actor.
    std::vector<Impact::ImpactSetting> impacts() const override;

    ActorSystem::IActor* actor = nullptr;
};

// The enemy of the actor's battle record first, then one new enemy per additional enemy id (unique as the
// actor's type says); the allies, never unique, one per ally id. The extra enemies and allies are made
// from the static data at each read.
class ActorConfigCharacterStatsProvider final : public ICharacterStatsValue {
public:
    Stats enemiesStats() const override;
    Stats alliesStats() const override;

    ActorSystem::IActor* m_actor = nullptr;
    // The static data the extra enemies and allies come from; the global configuration's when unset.
    std::shared_ptr<const GameShared::Static::Statics> statics;
};

}  // namespace Core::Gameplay::Fields
