/*
 * Links the skills manager to the running application: it gathers the manager's dependencies and
 * forwards its requests to the account data, the network, the gameplay session and the UI.
 * Services are looked up at each call and not stored, so a call uses whatever exists at that
 * moment. A missing service is treated by kind: network requests throw, a reward is logged and
 * dropped, and messages and UI requests are silently skipped.
 */
#include "Gameplay/Lobby/Skills/AppSkillsEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Lobby/Skills/Messages/BoosterOpenedMessage.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Skills {

namespace {

// The forwarding methods below are plain functions, not coroutines, so this exception reaches
// their caller directly at the call and not through the returned task.
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("SkillsManager: no game network manager");
    return network;
}

}  // namespace

// Works without a global config too: the static data then falls back to an empty set and
// mergeEnabled keeps its default, as it also does when the skills module config is absent.
SkillsManager::Dependencies AppSkillsEnvironment::MakeDependencies(std::function<bool()> isInArena) {
    SkillsManager::Dependencies dependencies;
    auto global = Core::App::GlobalConfig();
    if (global) {
        dependencies.staticConfigs = global->StaticConfigs();
        if (auto module = global->GetConfigOfType<Battle::Skills::SkillsModuleConfig>())
            dependencies.mergeEnabled = module->mergeEnabled;
    }
    // Covers both a missing global config and one that has no static data, so staticConfigs is set
    // in either case.
    if (!dependencies.staticConfigs) {
        // A game without static data still runs its session, with no skills.
        auto empty = std::make_shared<GameShared::Static::Statics>();
        empty->Initialize(GameShared::Config::SharedConfigRoot{});
        dependencies.staticConfigs = std::move(empty);
    }
    // The lambda only picks the skills section; the helper supplies a default when the client
    // config cannot provide it.
    dependencies.skillsConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "SkillsManager", "skills", [](auto& config) { return config.ClientConfigSkills(); });
    dependencies.analyticManager = Core::App::AnalyticManager();
    // The arena check moves into the new environment, so isInArena must not be used after this
    // line.
    dependencies.environment = std::make_shared<AppSkillsEnvironment>(std::move(isInArena));
    return dependencies;
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppSkillsEnvironment::PlayerProgressDto()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

// Passes the task on without awaiting it, so completion and errors belong to the caller.
Tasks::Task<void> AppSkillsEnvironment::RefreshPlayerProgressDtoAsync() {
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

// The deck and its name are taken by value and moved along, which avoids a second copy of each.
Tasks::Task<void> AppSkillsEnvironment::SelectDeckAsync(std::vector<SkillId> deck, DeckType deckType,
                                                        std::string deckName) {
    return Network()->SelectDeckAsync(std::move(deck), deckType, std::move(deckName));
}

Tasks::Task<void> AppSkillsEnvironment::MergeSkillsAsync(SkillId targetSkill) {
    return Network()->MergeSkillsAsync(std::move(targetSkill));
}

Tasks::Task<std::vector<GameShared::Config::SkillId>> AppSkillsEnvironment::OpenBoosterAsync() {
    return Network()->OpenBoosterAsync();
}

Tasks::Task<std::vector<std::string>> AppSkillsEnvironment::OpenPhrasesBookAsync() {
    return Network()->OpenPhrasesBookAsync();
}

#if RV_DEVELOPER_COMMANDS
// This and the removal below exist only in builds with RV_DEVELOPER_COMMANDS on, so code calling
// them needs the same condition.
Tasks::Task<void> AppSkillsEnvironment::CheatAddSkillAsync(SkillId skillId, std::uint32_t amount) {
    return Network()->CheatAddSkillAsync(std::move(skillId), amount);
}

Tasks::Task<void> AppSkillsEnvironment::CheatRemoveSkillAsync(SkillId skillId, std::uint32_t amount) {
    return Network()->CheatRemoveSkillAsync(std::move(skillId), amount);
}
#endif

std::optional<int> AppSkillsEnvironment::TryGetGlobalVariable(const std::string& name) const {
    // The live marks, not the progress record of the last refresh: a mark set since counts at once.
    auto tutorials = GameplayFlow::TryGameplayService<Tutorial::ITutorialManager>();
    // No value means that the tutorial manager is absent, which differs from 0, a mark that is
    // known and not set.
    if (!tutorials) return std::nullopt;
    return tutorials->GetGlobalVariable(name) ? 1 : 0;
}

// A missing session and a session without a reward controller end the same way: the item id is
// logged and nothing is granted.
void AppSkillsEnvironment::GiveReward(const std::string& itemId, std::int32_t count, bool notify) {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto rewards = services ? services->Services().TryGetService<Items::RewardController>() : nullptr;
    if (!rewards) {
        Engine::Debug::LogError("SkillsManager: no reward grant for " + itemId);
        return;
    }
    // Returns before the grant has finished, and the caller gets no result from it.
    rewards->GiveReward(itemId, count, notify).Forget();
}

void AppSkillsEnvironment::SendBoosterOpenedMessage() {
    // Without a message bus the event is dropped, so listeners cannot count on one message per
    // opened booster.
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Messages::BoosterOpenedMessage{});
}

// Views are addressed by id through the base element type, so the caller needs no knowledge of the
// concrete view class.
void AppSkillsEnvironment::HideView(const std::string& id) {
    if (auto ui = Core::App::UIManager()) ui->ViewHide<::Core::UI::UIElement>(id);
}

void AppSkillsEnvironment::HideCategories(::UI::uGUIManager::UICategory mask) {
    if (auto ui = Core::App::UIManager()) ui->HideCategories(mask);
}

void AppSkillsEnvironment::ForceHideLoading() {
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().ForceHideLoading();
}

}  // namespace Gameplay::Lobby::Skills
