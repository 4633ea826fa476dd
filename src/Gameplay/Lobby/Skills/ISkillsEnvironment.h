#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UICategory.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Lobby::Skills {

// What the skills manager reaches outside the gameplay services: the cached progress record, the server
// calls, the tutorial marks, the online rooms, the reward grant (made after the manager), the message bus
// and the screen manager. AppSkillsEnvironment is the running app's. Main thread.
class ISkillsEnvironment {
public:
    using SkillId = GameShared::Config::SkillId;
    using DeckType = GameShared::Config::DeckType;

    virtual ~ISkillsEnvironment() = default;

    // The cached progress record; nullptr before one was loaded.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const = 0;
    // Fetches the record again and caches it (the player model follows it).
    virtual Tasks::Task<void> RefreshPlayerProgressDtoAsync() = 0;

    // A refusal arrives as ExceptionWithCode.
    virtual Tasks::Task<void> SelectDeckAsync(std::vector<SkillId> deck, DeckType deckType,
                                              std::string deckName) = 0;
    virtual Tasks::Task<void> MergeSkillsAsync(SkillId targetSkill) = 0;
    virtual Tasks::Task<std::vector<SkillId>> OpenBoosterAsync() = 0;
    virtual Tasks::Task<std::vector<std::string>> OpenPhrasesBookAsync() = 0;
#if RV_DEVELOPER_COMMANDS
    virtual Tasks::Task<void> CheatAddSkillAsync(SkillId skillId, std::uint32_t amount) = 0;
    virtual Tasks::Task<void> CheatRemoveSkillAsync(SkillId skillId, std::uint32_t amount) = 0;
#endif

    // The tutorial manager's one-time mark of that name (a global dialog variable); none without a manager.
    virtual std::optional<int> TryGetGlobalVariable(const std::string& name) const = 0;
    virtual bool IsInArena() const = 0;
    // Starts the grant of count of the item without waiting for it.
    virtual void GiveReward(const std::string& itemId, std::int32_t count, bool notify) = 0;
    virtual void SendBoosterOpenedMessage() = 0;

    virtual void HideView(const std::string& id) = 0;
    virtual void HideCategories(::UI::uGUIManager::UICategory mask) = 0;
    virtual void ForceHideLoading() = 0;
};

}  // namespace Gameplay::Lobby::Skills
