/*
 * Sends each skill use to the engine log, keeps it as a message and then tells subscribers; Clear
 * later drops the messages of one round.
 */
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Core::Logging {

void SkillActionLogger::Log(std::uint32_t turnIndex, const GameShared::Config::SkillId& skillId,
                            const IBattleActor& skillUser, const IBattleActor& skillTarget,
                            std::string_view logMessage) {
    Engine::Debug::Log(
        Engine::Format("Skill used: [{0}]. Skill user: [{1}.", skillId.ToString(), skillUser.Name()) +
        " Skill target: [" + skillTarget.Name() + "], Log: " + std::string(logMessage));
    // The turn index becomes Round, which Clear compares. The actors are kept as plain pointers,
    // so they must outlive the message.
    LogMessages.push_back({turnIndex, std::string(logMessage), &skillUser, &skillTarget});
    // Listeners get a reference into the vector, which a later Log or Clear can invalidate.
    OnLogMessageFired.Invoke(LogMessages.back());
}

void SkillActionLogger::Clear(std::uint32_t round) {
    std::erase_if(LogMessages,
                  [round](const SkillActionLogMessage& message) { return message.Round == round; });
}

}  // namespace Gameplay::NewBattle::Core::Logging
