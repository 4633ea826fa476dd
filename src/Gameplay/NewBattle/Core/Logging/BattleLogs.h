#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Network/GameShared/Config/SkillId.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::NewBattle::Core::Logging {

// Where the simulated battle writes its "[BATTLE][OFFLINE]" lines: the engine log in the game.
class IBattleLog {
public:
    virtual ~IBattleLog() = default;
    // False: lines are not even formatted.
    virtual bool IsEnabled() const { return true; }
    virtual void Log(std::string_view line) = 0;
};

class EngineBattleLog final : public IBattleLog {
public:
    void Log(std::string_view line) override;
    static EngineBattleLog& Instance();
};

class SilentBattleLog final : public IBattleLog {
public:
    bool IsEnabled() const override { return false; }
    void Log(std::string_view) override {}
    static SilentBattleLog& Instance();
};

// The per-skill battle log that the battle instance owns.
class ISkillActionLogger {
public:
    virtual ~ISkillActionLogger() = default;
    // False: lines are not even formatted.
    virtual bool IsEnabled() const { return true; }
    virtual void Log(std::uint32_t turnIndex, const GameShared::Config::SkillId& skillId,
                     const IBattleActor& skillUser, const IBattleActor& skillTarget,
                     std::string_view logMessage) = 0;
};

class SilentSkillActionLogger final : public ISkillActionLogger {
public:
    bool IsEnabled() const override { return false; }
    void Log(std::uint32_t, const GameShared::Config::SkillId&, const IBattleActor&, const IBattleActor&,
             std::string_view) override {}
    static SilentSkillActionLogger& Instance();
};

// Keeps the lines, each as "[turn] user -> target skill: message".
class MemorySkillActionLogger final : public ISkillActionLogger {
public:
    void Log(std::uint32_t turnIndex, const GameShared::Config::SkillId& skillId,
             const IBattleActor& skillUser, const IBattleActor& skillTarget,
             std::string_view logMessage) override;
    std::vector<std::string> Lines;
};

// Keeps the lines of a battle log.
class MemoryBattleLog final : public IBattleLog {
public:
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    std::vector<std::string> Lines;
};

}  // namespace Gameplay::NewBattle::Core::Logging
