#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"

namespace Gameplay::NewBattle::Core::Logging {

// One line of a battle's skill log.
struct SkillActionLogMessage {
    std::uint32_t Round = 0;
    std::string LogMessage;
    const IBattleActor* SkillUser = nullptr;
    const IBattleActor* SkillTarget = nullptr;
};

// The skill log of one battle instance: each use goes to the engine log and is kept by round.
class SkillActionLogger final : public ISkillActionLogger {
public:
    const std::vector<SkillActionLogMessage>& Messages() const { return LogMessages; }
    Engine::Event<const SkillActionLogMessage&> OnLogMessageFired;

    void Log(std::uint32_t turnIndex, const GameShared::Config::SkillId& skillId,
             const IBattleActor& skillUser, const IBattleActor& skillTarget,
             std::string_view logMessage) override;
    // Forgets the lines of that round.
    void Clear(std::uint32_t round);

    std::vector<SkillActionLogMessage> LogMessages;
};

}  // namespace Gameplay::NewBattle::Core::Logging
