#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Math.h"
#include "Gameplay/Taggable/TagNames.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Gameplay::Taggable {

// The flags on location actors and the range queries over them. A gameplay service made by the services
// factory; implemented here (`TagManager`). Main thread.
class ITagManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // An actor and its squared distance from the point asked about.
    using ActorInRange = std::pair<Core::Gameplay::ActorSystem::IActor*, float>;

    virtual Core::Gameplay::ActorSystem::IActor* PlayerActor() = 0;
    // The actors on the scene with a taggable that carry every tag of withTags and none of withoutTags
    // (an empty list always passes), strictly between the two distances from `from`, in registry order.
    virtual std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin,
                                                       float distanceMax,
                                                       const std::vector<TagNames>& withTags,
                                                       const std::vector<TagNames>& withoutTags) = 0;
    // The same, nearest first (equal distances in no fixed order), at most count of them.
    virtual std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin,
                                                       float distanceMax,
                                                       const std::vector<TagNames>& withTags,
                                                       const std::vector<TagNames>& withoutTags,
                                                       std::size_t count) = 0;
    // Missing actors and actors without a taggable are passed over.
    virtual void MarkActor(const std::string& actorId, TagNames tag) = 0;
    virtual void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors,
                            TagNames tag) = 0;
    // Only the actors on which checkTag is on.
    virtual void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors, TagNames tag,
                            TagNames checkTag) = 0;
    virtual void MarkActors(const std::vector<std::string>& actorIds, TagNames tag, TagNames checkTag) = 0;
    virtual void UnMarkActor(Core::Gameplay::ActorSystem::IActor* actor, TagNames tag) = 0;
    virtual void UnMarkActor(const std::string& actorId, TagNames tag) = 0;
    virtual void UnMarkActors(const std::vector<std::string>& actorIds, TagNames tag) = 0;
};

}  // namespace Gameplay::Taggable
