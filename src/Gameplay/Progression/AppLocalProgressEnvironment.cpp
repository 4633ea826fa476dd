/*
 * Forwards the progress bookkeeping's requests to the running app: the three server calls go to
 * the game network manager, the card question to the account preferences, and the location ids are
 * read from the static data of the global configuration. The network manager and the global
 * configuration are looked up in the app anew at each call, not kept here.
 */
#include "Gameplay/Progression/AppLocalProgressEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Progression {

namespace {

std::shared_ptr<Meta::NetworkManager::GameNetworkManager> GameNetwork() {
    return Core::App::RequireGameNetwork();
}

}  // namespace

Tasks::Task<void> AppLocalProgressEnvironment::SetAvatarAsync() {
    // The local pointer lives in the coroutine's frame and so holds the manager until the awaited
    // call ends.
    auto network = GameNetwork();
    co_await network->SetAvatarAsync();
}

Tasks::Task<void> AppLocalProgressEnvironment::SetNftCardAsync() {
    auto network = GameNetwork();
    co_await network->SetNftCardAsync();
}

Tasks::Task<void> AppLocalProgressEnvironment::SkipLocationAsync(std::string locationId) {
    auto network = GameNetwork();
    co_await network->SkipLocationAsync(std::move(locationId));
}

bool AppLocalProgressEnvironment::HaveToUpdateNftCard() {
    return Meta::AccountManager::AccountPrefsManager::HaveToUpdateNftCard();
}

std::vector<std::string> AppLocalProgressEnvironment::LocationStaticIds() {
    std::vector<std::string> ids;
    auto global = Core::App::GlobalConfig();
    // A missing global configuration and missing static data both end as null here.
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return ids;
    for (const auto& location : statics->GetAll<GameShared::Static::Location::LocationStatic>())
        ids.push_back(location->StaticId);
    return ids;
}

}  // namespace Gameplay::Progression
