/*
 * Implements the battle logs that do more than ignore a line, and the shared instances of the
 * stateless ones.
 */
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"

#include "Engine/Debug.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Core::Logging {

void EngineBattleLog::Log(std::string_view line) {
    Engine::Debug::Log(line);
}

// Built on the first call and shared by all callers, so a reference to it may be kept.
EngineBattleLog& EngineBattleLog::Instance() {
    static EngineBattleLog log;
    return log;
}

SilentBattleLog& SilentBattleLog::Instance() {
    static SilentBattleLog log;
    return log;
}

SilentSkillActionLogger& SilentSkillActionLogger::Instance() {
    static SilentSkillActionLogger log;
    return log;
}

void MemorySkillActionLogger::Log(std::uint32_t turnIndex, const GameShared::Config::SkillId& skillId,
                                  const IBattleActor& skillUser, const IBattleActor& skillTarget,
                                  std::string_view logMessage) {
    // Names and message are copied into the line, which therefore stays readable after the actors
    // are gone.
    Lines.push_back("[" + std::to_string(turnIndex) + "] " + skillUser.Name() + " -> " + skillTarget.Name() +
                    " " + skillId.ToString() + ": " + std::string(logMessage));
}

}  // namespace Gameplay::NewBattle::Core::Logging
