/*
 * Answers the battle scene from plain public fields that a test fills before building the scene
 * and compares afterwards. Range queries return a preset list, marks and unmarks pile up in call
 * order, and object creation knows a single asset. The functions at the end make fighters for
 * either team; the visual id given to them has to be registered with AddVisual first, or the
 * scene's lookup of it throws.
 */
#pragma once

// Doubles of what the battle scene reaches outside: visual configurations by id, the ring asset, a tag
// manager that records its calls, a camera update counter; and fighters with a visual id of their own.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../BattleFixtures.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/IBattleSceneEnvironment.h"
#include "Gameplay/Taggable/ITagManager.h"

namespace BattleSceneTests {

using namespace BattleFixtures;
using Gameplay::Taggable::TagNames;

class RecordingTagManager final : public Gameplay::Taggable::ITagManager {
public:
    // The arguments of one range query as they were passed, for comparing with what the scene
    // should have asked.
    struct RangeQuery {
        Engine::Vector3 from;
        float min = 0;
        float max = 0;
        std::vector<TagNames> withTags;
        std::vector<TagNames> withoutTags;
    };

    // A caller has to cope with null here: this double has no player actor.
    Core::Gameplay::ActorSystem::IActor* PlayerActor() override { return nullptr; }
    std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin, float distanceMax,
                                               const std::vector<TagNames>& withTags,
                                               const std::vector<TagNames>& withoutTags) override {
        // The answer does not depend on the arguments: an actor listed at distance 9 is returned
        // even for a maximum of 5. Tests therefore check the recorded query, not the selection.
        queries.push_back({from, distanceMin, distanceMax, withTags, withoutTags});
        return inRange;
    }
    std::vector<ActorInRange> GetActorsInRange(Engine::Vector3 from, float distanceMin, float distanceMax,
                                               const std::vector<TagNames>& withTags,
                                               const std::vector<TagNames>& withoutTags,
                                               std::size_t) override {
        // The last argument is neither applied nor recorded, so both overloads leave the same kind
        // of entry in queries.
        return GetActorsInRange(from, distanceMin, distanceMax, withTags, withoutTags);
    }
    void MarkActor(const std::string& actorId, TagNames tag) override { marked.emplace_back(actorId, tag); }
    void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors, TagNames tag) override {
        // Actors are recorded by id, which lets marks made by pointer and by string be compared in
        // one list.
        for (auto* actor : actors) marked.emplace_back(actor->Id(), tag);
    }
    void MarkActors(const std::vector<Core::Gameplay::ActorSystem::IActor*>& actors, TagNames tag,
                    TagNames) override {
        // The second tag is dropped; only the first one reaches the record.
        MarkActors(actors, tag);
    }
    void MarkActors(const std::vector<std::string>& actorIds, TagNames tag, TagNames) override {
        for (const auto& id : actorIds) marked.emplace_back(id, tag);
    }
    void UnMarkActor(Core::Gameplay::ActorSystem::IActor* actor, TagNames tag) override {
        // The pointer is read for its id, so it must not be null.
        unmarked.emplace_back(actor->Id(), tag);
    }
    void UnMarkActor(const std::string& actorId, TagNames tag) override {
        unmarked.emplace_back(actorId, tag);
    }
    void UnMarkActors(const std::vector<std::string>& actorIds, TagNames tag) override {
        for (const auto& id : actorIds) unmarked.emplace_back(id, tag);
    }
    void Dispose() override {}

    // Preset by the test; the distances stored beside the actors are returned untouched.
    std::vector<ActorInRange> inRange;
    std::vector<RangeQuery> queries;
    // Call order and duplicates are kept, so comparing this list with unmarked proves that the
    // marks were lifted one for one, in the same order.
    std::vector<std::pair<std::string, TagNames>> marked;
    std::vector<std::pair<std::string, TagNames>> unmarked;
};

class FakeSceneEnvironment final : public Gameplay::NewBattle::View::IBattleSceneEnvironment {
public:
    std::shared_ptr<const Gameplay::Battle::CharacterVisualConfig> GetCharacter(
        const std::string& visualId) const override {
        const auto found = visuals.find(visualId);
        // An unknown id throws instead of giving null, which is how a test makes the building of a
        // scene fail halfway.
        if (found == visuals.end()) throw std::out_of_range("no character visual " + visualId);
        return found->second;
    }
    Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) override {
        // Recorded before the check below, so ids that yield no object are listed too.
        created.push_back(assetId);
        // The ring is the only asset made here; for another id the scene gets null.
        if (assetId != Gameplay::NewBattle::View::BattleCharacterRing::AssetId) return nullptr;
        auto* ring = Engine::GameObject::Create(assetId, parent);
        ring->AddComponent<Gameplay::NewBattle::View::BattleCharacterRing>();
        return ring;
    }
    Gameplay::Taggable::ITagManager* TagManager() const override { return tags; }
    Engine::Camera* GameplayCamera() const override { return camera; }
    void UpdateGameplayCameraNow() override { ++cameraUpdates; }

    // A visual of that id with that priority and camera type.
    void AddVisual(const std::string& id, std::int32_t priority,
                   Gameplay::Battle::CameraType cameraType = Gameplay::Battle::CameraType::Near) {
        // Adding an id again replaces the entry for later lookups, while a configuration already
        // handed out stays as it was.
        auto visual = std::make_shared<Gameplay::Battle::CharacterVisualConfig>();
        visual->_battlePositionPriority = priority;
        visual->_cameraType = cameraType;
        visuals[id] = std::move(visual);
    }

    std::map<std::string, std::shared_ptr<Gameplay::Battle::CharacterVisualConfig>> visuals;
    std::vector<std::string> created;
    // Borrowed: the owner of the tag manager has to keep it alive while a scene uses this
    // environment.
    RecordingTagManager* tags = nullptr;
    Engine::Camera* camera = nullptr;
    // Grows over all scenes built with this environment, so tests compare differences.
    int cameraUpdates = 0;
};

// A computer fighter whose visual is visualId.
inline std::shared_ptr<BattleActor> Enemy(const std::string& name, const std::string& visualId,
                                          std::uint32_t health = 50,
                                          std::vector<std::shared_ptr<SkillData>> skills = {}) {
    auto data = std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(name, health, health, 0u,
                                                                                 100u, 1, 0, 0u, visualId);
    std::vector<BattleSkillPtr> deck;
    // A skill becomes part of the deck in the order given; the default is an empty deck.
    for (auto& s : skills) deck.push_back(std::make_shared<BattleSkill>(s));
    return std::make_shared<AIBattleActor>(std::make_unique<BattleCharacter>(std::move(data)),
                                           std::move(deck), BattleActorVisualConfig{});
}

// The local player's fighter (a network-side fighter as well, for the PvP camera case).
inline std::shared_ptr<BattleActor> Player(const std::string& name, const std::string& visualId,
                                           std::uint32_t health = 50) {
    auto data = std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(name, health, health, 0u,
                                                                                 100u, 1, 0, 0u, visualId);
    // The actor's type tells a player's fighter from a computer's, not the team it is put in:
    // placed among the enemies, it makes a PvP battle. It has no skills and no equipment.
    return std::make_shared<PlayerBattleActor>(
        std::make_unique<BattleCharacter>(std::move(data)), std::vector<BattleSkillPtr>{},
        std::vector<BattleEquipmentPtr>{}, BattleActorVisualConfig{}, nullptr);
}

// Borrowed pointers in team order, valid as long as something still owns the actors.
inline std::vector<IBattleActor*> Raw(const std::vector<std::shared_ptr<BattleActor>>& team) {
    std::vector<IBattleActor*> raw;
    for (const auto& actor : team) raw.push_back(actor.get());
    return raw;
}

}  // namespace BattleSceneTests
