/*
 * Answers range queries and switches tags by going through the actors of one actor manager, chosen
 * at construction. Calls by id resolve the actor through Find, and the marking helpers accept a
 * null actor, so without a manager marks do nothing and queries come back empty. The counting
 * query takes the result of the unbounded one, then sorts and trims it. Tag state lives in each
 * actor's taggable, so a mark is visible to the very next query.
 */
#include "Gameplay/Taggable/TagManager.h"

#include <algorithm>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Taggable/ITaggable.h"

namespace Gameplay::Taggable {

using Core::Gameplay::ActorSystem::IActor;

namespace {

std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> ServicesActorManager() {
    // Null both when no gameplay session is running and when its services hold no actor manager;
    // callers must handle the two alike.
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->Services().TryGetService<Core::Gameplay::ActorSystem::IActorManager>()
                    : nullptr;
}

bool AllOn(const ITaggable& taggable, const std::vector<TagNames>& tags) {
    return std::all_of(tags.begin(), tags.end(), [&](TagNames tag) { return taggable.IsTag(tag); });
}

bool NoneOn(const ITaggable& taggable, const std::vector<TagNames>& tags) {
    return std::none_of(tags.begin(), tags.end(), [&](TagNames tag) { return taggable.IsTag(tag); });
}

void Mark(IActor* actor, TagNames tag) {
    if (auto* taggable = actor ? actor->Taggable() : nullptr) taggable->AddTag(tag);
}

void MarkWhen(IActor* actor, TagNames tag, TagNames checkTag) {
    auto* taggable = actor ? actor->Taggable() : nullptr;
    // The check comes before the add, so passing the same tag twice changes nothing: an actor that
    // lacks it is skipped and one that has it keeps it.
    if (taggable && taggable->IsTag(checkTag)) taggable->AddTag(tag);
}

}  // namespace

// The manager is looked up once, here. An instance built before the services hold one keeps its
// null pointer and does not look again.
TagManager::TagManager() : TagManager(ServicesActorManager()) {}

TagManager::TagManager(std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> actorManager)
    : _actorManager(std::move(actorManager)) {}

IActor* TagManager::PlayerActor() {
    return _actorManager ? _actorManager->GetPlayerActor() : nullptr;
}

IActor* TagManager::Find(const std::string& actorId) const {
    return _actorManager ? _actorManager->Get(actorId) : nullptr;
}

std::vector<ITagManager::ActorInRange> TagManager::GetActorsInRange(
    Engine::Vector3 from, float distanceMin, float distanceMax, const std::vector<TagNames>& withTags,
    const std::vector<TagNames>& withoutTags) {
    std::vector<ActorInRange> found;
    if (!_actorManager) return found;
    // Comparing squares avoids a square root per actor. With distances 2 and 5 the limits are 4
    // and 25: an offset of (3, 0, 0) gives 9 and passes, while (5, 0, 0) gives 25 and is left out.
    // A minimum of 0 also leaves out an actor standing exactly at the point. Squaring drops the
    // sign, so the distances are expected not to be negative.
    const float minSquared = distanceMin * distanceMin;
    const float maxSquared = distanceMax * distanceMax;
    for (IActor* actor : _actorManager->Actors()) {
        // Has to stay ahead of the position read below, which dereferences the actor's scene
        // object.
        if (!actor->IsExistOnScene()) continue;
        const ITaggable* taggable = actor->Taggable();
        if (!taggable || !AllOn(*taggable, withTags) || !NoneOn(*taggable, withoutTags)) continue;
        const Engine::Vector3 offset = actor->SceneObject()->GetTransform()->Position() - from;
        const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        if (squared > minSquared && squared < maxSquared) found.emplace_back(actor, squared);
    }
    return found;
}

std::vector<ITagManager::ActorInRange> TagManager::GetActorsInRange(Engine::Vector3 from, float distanceMin,
                                                                    float distanceMax,
                                                                    const std::vector<TagNames>& withTags,
                                                                    const std::vector<TagNames>& withoutTags,
                                                                    std::size_t count) {
    auto found = GetActorsInRange(from, distanceMin, distanceMax, withTags, withoutTags);
    // Sorting must precede the trim, or the cut would keep the first actors in registry order
    // instead of the nearest. The returned distances remain squared.
    std::sort(found.begin(), found.end(),
              [](const ActorInRange& a, const ActorInRange& b) { return a.second < b.second; });
    if (found.size() > count) found.resize(count);
    return found;
}

void TagManager::MarkActor(const std::string& actorId, TagNames tag) {
    Mark(Find(actorId), tag);
}

void TagManager::MarkActors(const std::vector<IActor*>& actors, TagNames tag) {
    for (auto* actor : actors) Mark(actor, tag);
}

void TagManager::MarkActors(const std::vector<IActor*>& actors, TagNames tag, TagNames checkTag) {
    for (auto* actor : actors) MarkWhen(actor, tag, checkTag);
}

void TagManager::MarkActors(const std::vector<std::string>& actorIds, TagNames tag, TagNames checkTag) {
    for (const auto& id : actorIds) MarkWhen(Find(id), tag, checkTag);
}

void TagManager::UnMarkActor(IActor* actor, TagNames tag) {
    if (auto* taggable = actor ? actor->Taggable() : nullptr) taggable->RemoveTag(tag);
}

void TagManager::UnMarkActor(const std::string& actorId, TagNames tag) {
    UnMarkActor(Find(actorId), tag);
}

void TagManager::UnMarkActors(const std::vector<std::string>& actorIds, TagNames tag) {
    for (const auto& id : actorIds) UnMarkActor(id, tag);
}

}  // namespace Gameplay::Taggable
