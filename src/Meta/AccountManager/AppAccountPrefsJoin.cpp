#include "Meta/AccountManager/AppAccountPrefsJoin.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"

namespace Meta::AccountManager {

namespace {

// Outside a gameplay session there is no player model: the session takes the cached record at its start.
void ToPlayerModel(const GameShared::User::Data::PlayerProgressDto& progress) {
    if (auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>())
        player->InitializePlayerProgress(progress);
}

// The record the session has selected, else the one of the account's wallet address.
void RemoveLocalSave(const std::optional<std::string>& walletAddress) {
    using Gameplay::Saving::SavingManager;
    try {
        SavingManager::RemoveCurrent();
        return;
    } catch (const std::logic_error&) {
        // No record is selected (no session, or one that has not reached its save).
    }
    if (walletAddress && !walletAddress->empty()) SavingManager::RemovePlayerData(*walletAddress);
}

std::string ConfiguredReferralLinkPrefix() {
    const auto global = Core::App::GlobalConfig();
    const auto account = global ? global->GetConfigOfType<AccountModuleConfig>() : nullptr;
    return account ? account->ReferralLinkPrefix() : std::string();
}

void Leave() {
    AccountPrefsManager::SetPlayerProgressSink(nullptr);
    AccountPrefsManager::SetLocalSaveRemover(nullptr);
    AccountPrefsManager::SetReferralLinkPrefix("");
}

}  // namespace

void JoinAccountPrefsToApp(Core::App& app) {
    static Engine::Subscription appDestroyed;
    AccountPrefsManager::SetPlayerProgressSink(&ToPlayerModel);
    AccountPrefsManager::SetLocalSaveRemover(&RemoveLocalSave);
    AccountPrefsManager::SetReferralLinkPrefix(ConfiguredReferralLinkPrefix());
    appDestroyed = app.OnAppDestroy.Subscribe(&Leave);
}

}  // namespace Meta::AccountManager
