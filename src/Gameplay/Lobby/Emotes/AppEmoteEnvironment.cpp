/*
 * Connects the emote manager to the running app by looking up the network, item storages and
 * gameplay session afresh at each call. What is absent is treated in two ways: server requests
 * throw without a network manager, while the visual lookup and the animation trigger answer
 * nullptr or false. MakeDependencies puts this environment together with the screens and the
 * static data.
 */
#include "Gameplay/Lobby/Emotes/AppEmoteEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/Lobby/Emotes/UI/EmoteScreens.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Emotes {

namespace {

std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("EmoteManager: no game network manager");
    return network;
}

}  // namespace

EmoteManager::Dependencies AppEmoteEnvironment::MakeDependencies() {
    EmoteManager::Dependencies dependencies;
    // Either the global config or its static data may be absent; both cases end in the empty set
    // below.
    if (auto global = Core::App::GlobalConfig()) dependencies.staticConfigs = global->StaticConfigs();
    if (!dependencies.staticConfigs) {
        // A game without static data still runs its session, with no emotes.
        auto empty = std::make_shared<GameShared::Static::Statics>();
        empty->Initialize(GameShared::Config::SharedConfigRoot{});
        dependencies.staticConfigs = std::move(empty);
    }
    dependencies.screens = std::make_shared<UI::EmoteScreens>();
    dependencies.environment = std::make_shared<AppEmoteEnvironment>();
    return dependencies;
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppEmoteEnvironment::PlayerProgressDto()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

Tasks::Task<GameShared::User::Data::PlayerProgressDto> AppEmoteEnvironment::GetProgressAsync() {
    // The local pointer keeps the network manager alive while the request is out.
    auto network = Network();
    auto result = co_await network->GetProgress();
    co_return std::move(result.Progress);
}

// Not a coroutine: an absent network manager throws straight from this call, not through the
// returned task.
Tasks::Task<void> AppEmoteEnvironment::SelectEmoteDeckAsync(std::vector<std::string> emoteIds) {
    return Network()->SelectEmoteDeckAsync(std::move(emoteIds));
}

std::shared_ptr<const Items::InventoryItemVisualConfig> AppEmoteEnvironment::FindItemVisual(
    const std::string& id) const {
    auto storages = Core::App::ItemStorages();
    if (!storages) return nullptr;
    try {
        // Only std::invalid_argument counts as an unknown id and becomes nullptr; other exceptions
        // pass on to the caller.
        return storages->GetInventoryItem(id);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

// False means nothing was played, because no session is running or it has no player character.
bool AppEmoteEnvironment::TriggerPlayerAnimation(GameShared::User::Data::CharacterAnimationType animation) {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto* character = services ? services->PlayerCharacter() : nullptr;
    if (!character) return false;
    character->TriggerAnimation(animation);
    return true;
}

}  // namespace Gameplay::Lobby::Emotes
