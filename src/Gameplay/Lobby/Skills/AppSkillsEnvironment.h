#pragma once
// The skills manager's environment in the running app: the account's cached progress record, the game
// network manager, the message bus, the screen manager and the gameplay services made after the manager.

#include <functional>
#include <utility>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Lobby/Skills/ISkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"

namespace Gameplay::Lobby::Skills {

class AppSkillsEnvironment final : public ISkillsEnvironment {
public:
    // The manager's dependencies that the app's hubs hold (static data, the "skills" configuration, the
    // skills module configuration, analytics and this environment); the gameplay services' own and the
    // skill screens are the caller's.
    // isInArena answers whether the player is in the arena's shared room (the rooms service is made after the
    // manager).
    static SkillsManager::Dependencies MakeDependencies(std::function<bool()> isInArena);

    explicit AppSkillsEnvironment(std::function<bool()> isInArena) : _isInArena(std::move(isInArena)) {}

    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override;
    Tasks::Task<void> RefreshPlayerProgressDtoAsync() override;
    // Without a game network manager these fail with std::logic_error.
    Tasks::Task<void> SelectDeckAsync(std::vector<SkillId> deck, DeckType deckType,
                                      std::string deckName) override;
    Tasks::Task<void> MergeSkillsAsync(SkillId targetSkill) override;
    Tasks::Task<std::vector<SkillId>> OpenBoosterAsync() override;
    Tasks::Task<std::vector<std::string>> OpenPhrasesBookAsync() override;
    // The record's account-wide variables, where the one-time tutorial marks are kept.
    std::optional<int> TryGetGlobalVariable(const std::string& name) const override;
    // False before the rooms service exists.
    bool IsInArena() const override { return _isInArena && _isInArena(); }
    // Through the gameplay services' reward grant; logged as an error without one.
    void GiveReward(const std::string& itemId, std::int32_t count, bool notify) override;
    void SendBoosterOpenedMessage() override;
    void HideView(const std::string& id) override;
    void HideCategories(::UI::uGUIManager::UICategory mask) override;
    void ForceHideLoading() override;
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<void> CheatAddSkillAsync(SkillId skillId, std::uint32_t amount) override;
    Tasks::Task<void> CheatRemoveSkillAsync(SkillId skillId, std::uint32_t amount) override;
#endif

private:
    std::function<bool()> _isInArena;
};

}  // namespace Gameplay::Lobby::Skills
