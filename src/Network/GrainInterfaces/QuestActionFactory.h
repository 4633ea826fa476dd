#pragma once
// The client's quest completion actions: what the location applies to its actors when the server
// reports a quest complete.

#include <memory>

#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"

namespace GrainInterfaces {

class LocationAction : public IQuestAction {};

class QuestActionFactory final : public IQuestActionFactory {
public:
    // Throws for an action type the client does not make ("Unexpected quest action type {0}") and for
    // parameters that do not fit the type.
    std::shared_ptr<IQuestAction> Create(const GameShared::Config::QuestActionConfig& config) override;

    // Nothing to do on the client.
    class CompleteLocationAction final : public LocationAction {};

    class SetActorEnabledAction final : public LocationAction {
    public:
        SetActorEnabledAction(Wire::Text actorId, GameShared::Config::EnableStatus status)
            : ActorId(std::move(actorId)), EnableStatus(status) {}
        const Wire::Text ActorId;
        const GameShared::Config::EnableStatus EnableStatus;
    };

    class SetActorInteractedAction final : public LocationAction {
    public:
        SetActorInteractedAction(Wire::Text actorId, GameShared::Location::Data::InteractedStatus status)
            : ActorId(std::move(actorId)), InteractedStatus(status) {}
        const Wire::Text ActorId;
        const GameShared::Location::Data::InteractedStatus InteractedStatus;
    };

    class SetActorExistAction final : public LocationAction {
    public:
        SetActorExistAction(Wire::Text actorId, GameShared::Location::Data::ExistStatus status)
            : ActorId(std::move(actorId)), ExistStatus(status) {}
        const Wire::Text ActorId;
        const GameShared::Location::Data::ExistStatus ExistStatus;
    };
};

}  // namespace GrainInterfaces
