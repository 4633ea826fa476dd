/*
 * Declares the tag service that works on whichever actor manager it is given. The constructors
 * differ just in where that manager comes from; afterwards the calls share the one pointer, and
 * those that take ids go through Find first. Since the object keeps no tags or results, replacing
 * it loses no marks.
 */
#pragma once

#include <memory>

#include "Gameplay/Taggable/ITagManager.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}

namespace Gameplay::Taggable {

// Tag queries and marks over the actor manager's actors. Holds no state of its own.
class TagManager : public ITagManager {
public:
    // Takes the actor manager of the gameplay services (none when they hold none yet).
    TagManager();
    // Accepts null; PlayerActor then gives null, queries give empty lists and marks have no
    // effect.
    explicit TagManager(std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager);

    Core::Gameplay::ActorSystem::IActor* PlayerActor() override;
    std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin, float distanceMax,
                                               const std::vector<TagNames>& withTags,
                                               const std::vector<TagNames>& withoutTags) override;
    std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin, float distanceMax,
                                               const std::vector<TagNames>& withTags,
                                               const std::vector<TagNames>& withoutTags,
                                               std::size_t count) override;
    void MarkActor(const std::string& actorId, TagNames tag) override;
    void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors, TagNames tag) override;
    void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors, TagNames tag,
                    TagNames checkTag) override;
    void MarkActors(const std::vector<std::string>& actorIds, TagNames tag, TagNames checkTag) override;
    void UnMarkActor(Core::Gameplay::ActorSystem::IActor* actor, TagNames tag) override;
    void UnMarkActor(const std::string& actorId, TagNames tag) override;
    void UnMarkActors(const std::vector<std::string>& actorIds, TagNames tag) override;
    // Nothing to undo: the share in the actor manager is released by the destructor, so calls
    // after Dispose still reach the manager.
    void Dispose() override {}

private:
    // Null when there is no manager, which the marking calls treat like an actor to pass over.
    Core::Gameplay::ActorSystem::IActor* Find(const std::string& actorId) const;

    // Shared ownership keeps the manager alive as long as this object, even if the services let go
    // of it earlier. May be null, so each use tests it first.
    std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> _actorManager;
};

}  // namespace Gameplay::Taggable
