/*
 * Reduces the server's separate statuses of an actor to the one state the client shows. The record
 * overload unpacks its fields into the overload that ranks the statuses, and that one asks a
 * getter for the state of the actor's kind; the two predicates are built on the same path. The
 * static-data overload stands apart, with its own switch over actor types. There is no shared
 * state beyond a constant table indexed by kind.
 */
#include "Utils/ActorBackendStateUtils.h"

#include <iterator>
#include <stdexcept>

#include "Engine/Format.h"

namespace Utils {

namespace {

using StateNames = ActorBackendStateUtils::StateNames;
using ActorConfigType = ActorBackendStateUtils::ActorConfigType;

// The interacted state of each kind, by its value.
constexpr StateNames InteractedStates[] = {
    StateNames::Hidden,  // None
    StateNames::Hidden,  // LocationItem
    StateNames::Dead,    // Victim
    StateNames::Dead,    // Enemy
    StateNames::Hidden,  // InteractiveObject
};

// Guards the table index: with five entries, values 0 to 4 pass, while -1 and 5 throw. The limit
// follows the table's size, so a new kind is accepted once its entry is added, and that entry must
// stand at the position of the kind's value.
void RequireKnownKind(ActorConfigType actorConfigType) {
    const auto value = static_cast<int>(actorConfigType);
    if (value < 0 || value >= static_cast<int>(std::size(InteractedStates))) {
        throw std::out_of_range(
            Engine::Format("actorConfigType: unknown actor configuration kind {0}", value));
    }
}

}  // namespace

StateNames ActorBackendStateUtils::ToClientState(const LocationEntityDto& data,
                                                 const IActorConfiguration& actorConfiguration) {
    return ToClientState(actorConfiguration.ActorConfigType(), data.Enabled, data.Interacted,
                         data.ExistStatus);
}

StateNames ActorBackendStateUtils::ToClientState(ActorConfigType configType,
                                                 GameShared::Config::EnableStatus enabled,
                                                 GameShared::Location::Data::InteractedStatus interacted,
                                                 GameShared::Location::Data::ExistStatus existStatus) {
    // Checked before the statuses, so an unknown kind fails whatever they hold.
    RequireKnownKind(configType);
    // Disabled outranks interacted: an enemy that is both is Hidden, not Dead.
    if (enabled == GameShared::Config::EnableStatus::Disabled) return GetDisabledStatus(configType);
    // Interacted outranks destroyed: an enemy that is both stays Dead, where the destroyed rule
    // alone would give Hidden. For a location item both rules give Hidden.
    if (interacted == GameShared::Location::Data::InteractedStatus::Interacted)
        return GetInteractedStatus(configType);
    if (existStatus == GameShared::Location::Data::ExistStatus::Destroyed)
        return GetDisabledStatus(configType);
    return GetEnabledStatus(configType);
}

StateNames ActorBackendStateUtils::ToClientState(GameShared::Config::EnableStatus enableStatus,
                                                 GameShared::Config::ActorType actorType) {
    using GameShared::Config::ActorType;
    // Any value other than Enabled counts as not enabled.
    const bool enabled = enableStatus == GameShared::Config::EnableStatus::Enabled;
    switch (actorType) {
        case ActorType::Victim:
        case ActorType::Enemy:
            return enabled ? StateNames::Main : StateNames::Dead;
        case ActorType::LocationItem:
        case ActorType::InteractiveObject:
        case ActorType::ActionPoint:
            return enabled ? StateNames::Main : StateNames::Hidden;
    }
    // The cases return, so this is reached only by a value outside the listed types; with no
    // default label, a compiler can warn when a new type is left out.
    throw std::out_of_range(Engine::Format("actorType: unknown actor type {0}", static_cast<int>(actorType)));
}

bool ActorBackendStateUtils::IsHidden(const LocationEntityDto& data,
                                      const IActorConfiguration& actorConfiguration) {
    return ToClientState(data, actorConfiguration) == StateNames::Hidden;
}

bool ActorBackendStateUtils::IsAllive(const LocationEntityDto& data,
                                      const IActorConfiguration& actorConfiguration) {
    const ActorConfigType kind = actorConfiguration.ActorConfigType();
    // The answer depends on the kind's interacted state. A disabled enemy is Hidden, which differs
    // from Dead, so the result is true; a disabled location item is Hidden, its own interacted
    // state, so the result is false.
    return ToClientState(data, actorConfiguration) != GetInteractedStatus(kind);
}

StateNames ActorBackendStateUtils::GetDisabledStatus(ActorConfigType actorConfigType) {
    // The result does not depend on the kind, but the check makes an unknown one fail here as in
    // the other getters.
    RequireKnownKind(actorConfigType);
    return StateNames::Hidden;
}

StateNames ActorBackendStateUtils::GetInteractedStatus(ActorConfigType actorConfigType) {
    RequireKnownKind(actorConfigType);
    return InteractedStates[static_cast<int>(actorConfigType)];
}

StateNames ActorBackendStateUtils::GetEnabledStatus(ActorConfigType actorConfigType) {
    RequireKnownKind(actorConfigType);
    return StateNames::Main;
}

}  // namespace Utils
