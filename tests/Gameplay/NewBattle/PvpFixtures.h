/*
 * Builds the fighters, server states and messages for PvP tests and plays the server's side of the
 * connection. State and Use produce plain data that a test may alter before pushing it. Socket
 * then serializes a message and hands the bytes to the handler registered for its id, so tests
 * also pass through the wire format. Time moves only through Step, which advances the clocks and
 * runs one scheduler pass.
 */
#pragma once

// Two PvP fighters, the server's records of their states and the pushes of a fight, delivered as the
// socket delivers them (a whole frame to the handler of its id), with a frame loop the test steps.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixtures.h"
#include "Gameplay/NewBattle/Core/NetworkPlayerBattleActor.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/Scheduler.h"

namespace PvpFixtures {

using namespace Gameplay::NewBattle::Core;
using GameShared::Pvp::Data::PvpPlayer;
using GameShared::Pvp::Message::PvpFinishedMessage;
using GameShared::Pvp::Message::PvpSkillsSelectedMessage;
using GameShared::Pvp::Message::PvpSkillUsedMessage;

// The bench treats this id as the local player; the two ids must differ for the attacker and
// target to be told apart.
constexpr std::int64_t LocalId = 101;
constexpr std::int64_t EnemyId = 202;

// The deck is built from the ids in the given order, which is also the order in which the battle
// start log lists them. An empty list gives a fighter without skills.
inline std::shared_ptr<NetworkPlayerBattleActor> Fighter(const std::string& name, std::uint32_t health,
                                                         const std::vector<std::string>& skills,
                                                         const std::string& visualId = "visual") {
    auto data = std::make_shared<Gameplay::NewBattle::Data::NetworkPlayerCharacterData>(
        name, health, health, 0u, 4294967295u, 0, 0, 0u, visualId, name + "_avatar");
    std::vector<BattleSkillPtr> deck;
    for (const auto& id : skills)
        deck.push_back(std::make_shared<BattleSkill>(BattleFixtures::MakeSkill(id)));
    return std::make_shared<NetworkPlayerBattleActor>(std::make_unique<BattleCharacter>(std::move(data)),
                                                      std::move(deck), BattleActorVisualConfig{}, nullptr);
}

// Modifiers are left at their defaults; a test that needs a stun or a speed change sets that field
// on the returned copy.
inline PvpPlayer State(std::int64_t id, std::uint32_t health, std::uint32_t defence = 0,
                       std::uint32_t mana = 0, std::int32_t tempDefence = 0) {
    PvpPlayer p;
    p.RivuruvId = id;
    p.Health = health;
    p.PersistentDefence = defence;
    p.Mana = mana;
    p.TempDefence = tempDefence;
    return p;
}

// Level 1 matches the skills made for the decks; in the logs such an id reads as fang:1.
inline GameShared::Config::SkillId SkillOf(const std::string& id) {
    return GameShared::Config::SkillId(id, 1);
}

// The counter sets the replay order, strategyRound groups the turns, and round is the number shown
// in logs. Without a skill the message's SkillId stays unset, which is how a use names none.
inline PvpSkillUsedMessage Use(std::uint16_t counter, std::uint32_t strategyRound, PvpPlayer attacker,
                               PvpPlayer target, std::optional<std::string> skill = std::nullopt,
                               std::uint32_t round = 1) {
    PvpSkillUsedMessage m;
    m.Header = GameShared::MessageHeader(GameShared::MessageId::PvpSkillUsedMessage);
    m.Attacker = std::move(attacker);
    m.Target = std::move(target);
    if (skill) m.SkillId = SkillOf(*skill);
    m.Round = round;
    m.SkillCounter = counter;
    m.StrategyRound = strategyRound;
    return m;
}

// The socket's side: frames to the handlers, and the frame loop.
struct Socket {
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    Tasks::FrameTimes times;

    // A handler for the id must already be registered, which the bench gets by building the
    // processor with these messages. The id has to agree with the one in the message's header.
    template <class T>
    void Push(GameShared::MessageId id, const T& message) {
        messages.TryGetHandler(id)->HandleMessage(::Wire::Serialize(message));
    }
    void PushUse(const PvpSkillUsedMessage& m) { Push(GameShared::MessageId::PvpSkillUsedMessage, m); }
    void PushFinished(std::int64_t winner) {
        PvpFinishedMessage m;
        m.Header = GameShared::MessageHeader(GameShared::MessageId::PvpFinishedMessage);
        m.WinnerRivuruvId = winner;
        Push(GameShared::MessageId::PvpFinishedMessage, m);
    }
    // Entries keep the order of the picks, so tests can send the opponent first. An empty pick
    // still sends an entry, with its id but no skill.
    void PushSelected(std::uint32_t round,
                      std::vector<std::pair<std::int64_t, std::optional<std::string>>> picks) {
        PvpSkillsSelectedMessage m;
        m.Header = GameShared::MessageHeader(GameShared::MessageId::PvpSkillsSelectedMessage);
        for (auto& [id, skill] : picks) {
            GameShared::Pvp::Data::PvpEntitySkillSelected entry;
            entry.RivuruvId = id;
            if (skill) entry.SkillId = SkillOf(*skill);
            m.Entities.push_back(entry);
        }
        m.Round = round;
        Push(GameShared::MessageId::PvpSkillsSelectedMessage, m);
    }
    // The clocks move before the pass, so the tasks see the new time. One call is one frame of the
    // shared scheduler, 16 ms by default.
    void Step(double dt = 0.016) {
        times.time += dt;
        times.unscaledTime += dt;
        times.realtime += dt;
        ++times.frameCount;
        Tasks::Scheduler::Main().RunUpdatePass(times);
    }
    void Steps(int frames, double dt = 0.016) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
};

}  // namespace PvpFixtures
