#pragma once

// The conditions: a named location actor's state, the local player's sect, and "all of" / "any of"
// groups that stop asking once the answer is known.

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Conditions/ICondition.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace Core::Gameplay::Conditions {

// True when the current location has an actor of that id whose current state is _state. False, never a
// failure, without gameplay services, without an actor registry or without such an actor.
class ActorStateCondition final : public ICondition {
public:
    std::string _actorId;
    States::StateNames _state = States::StateNames::Main;

    bool Check(Engine::GameObject* target) override;
};

// And: true unless a member is false; Or: false unless a member is true. Members after the deciding one
// are not asked; a missing member counts as false. std::out_of_range for any other type.
class MultiCondition final : public ICondition {
public:
    enum class ConditionType : int { And = 0, Or = 1 };

    std::vector<std::shared_ptr<ICondition>> conditions;
    ConditionType type = ConditionType::And;

    bool Check(Engine::GameObject* target) override;
};

// True when the local player's sect is `sect`: false without a player model, when no sect configuration has
// the player's sect id, or when that configuration's id is below 1.
class PlayerSectCondition final : public ICondition {
public:
    GameShared::User::Data::RivuruvSect sect = GameShared::User::Data::RivuruvSect::Pluto;

    bool Check(Engine::GameObject* target) override;
};

}  // namespace Core::Gameplay::Conditions
