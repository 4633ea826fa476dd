/*
 * Connects the quest service to the app: it gathers the service's dependencies, answers its
 * questions about locations, actors and icons, and passes on its reward and refresh calls.
 * MakeDependencies builds the environment from the given parts and places it among the
 * dependencies. Subscribe stores two handlers and feeds them from the network's quest pushes and
 * the message bus; Unsubscribe undoes both and is also run by the destructor. Apart from the
 * location manager the parts may be absent, and each method decides whether that means an empty
 * answer or an error.
 */
#include "Gameplay/Progression/Quest/AppQuestServiceEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Progression::Quest {

namespace {

using Push = GameShared::Location::Message::QuestUpdatedMessage;

// Fixes the service name, so that the reads in MakeDependencies differ only in the key and in the
// function that picks the value from the global configuration.
template <class Read>
auto ReadConfig(const char* key, Read read) {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault("OnlineQuestService", key, std::move(read));
}

}  // namespace

AppQuestServiceEnvironment::AppQuestServiceEnvironment(Parts parts) : _parts(std::move(parts)) {
    // Tests the member because parts has already been moved from. The methods below use the
    // location manager without a further check, while the other parts are tested where they are
    // used.
    if (!_parts.locationManager)
        throw std::invalid_argument("AppQuestServiceEnvironment without the location manager");
}

AppQuestServiceEnvironment::~AppQuestServiceEnvironment() {
    // The push callback and the bus both hold a plain pointer to this object, so they must let go
    // of it before it is destroyed.
    Unsubscribe();
}

OnlineQuestService::Dependencies AppQuestServiceEnvironment::MakeDependencies(
    std::shared_ptr<Player::PlayerInfo> playerInfo, Parts parts) {
    OnlineQuestService::Dependencies dependencies;
    // Without a global configuration or static data the quest list stays empty and the remaining
    // dependencies are still filled in.
    if (auto global = Core::App::GlobalConfig()) {
        if (const auto& statics = global->StaticConfigs())
            for (const auto& quest : statics->GetAll<GameShared::Static::Location::QuestStatic>())
                dependencies.questStatics.push_back(quest);
    }
    dependencies.maxQuestsToPin =
        ReadConfig("quests", [](auto& global) { return global.ClientConfigQuests(); }).MaxQuestsToPin;
    dependencies.unlockQuestsButton = ReadConfig(
        "unlock_quests_button", [](auto& global) { return global.ClientConfigUnlockQuestsButton(); });
    dependencies.playerInfo = std::move(playerInfo);
    dependencies.analyticManager = Core::App::AnalyticManager();
    // The constructor's check applies here too: parts without a location manager make this call
    // throw std::invalid_argument.
    dependencies.environment = std::make_shared<AppQuestServiceEnvironment>(std::move(parts));
    return dependencies;
}

std::optional<IQuestServiceEnvironment::CurrentLocation> AppQuestServiceEnvironment::GetCurrentLocation()
    const {
    const auto& manager = *_parts.locationManager;
    const auto& config = manager.CurrentLocationConfig();
    if (!config) return std::nullopt;
    const auto& scenario = manager.CurrentLocationScenario();
    // A location without a scenario is still a current location, with an empty scenario id; only a
    // missing configuration gives no value.
    return CurrentLocation{config->id, config->questsListLocationKey, scenario ? scenario->ScenarioId : ""};
}

std::optional<IQuestServiceEnvironment::DateTime> AppQuestServiceEnvironment::ScenarioCreatedTime(
    const std::string& locationId) const {
    const auto scenario = _parts.locationManager->GetLocationScenario(locationId);
    if (!scenario) return std::nullopt;
    return scenario->CreatedAt;
}

Taggable::ITaggable* AppQuestServiceEnvironment::ActorTaggable(const std::string& actorId) {
    // A missing actor manager and an unknown actor both give null. The plain pointer hands over no
    // ownership.
    auto* actor = _parts.actorManager ? _parts.actorManager->Get(actorId) : nullptr;
    return actor ? actor->Taggable() : nullptr;
}

std::shared_ptr<Engine::Addressables::Sprite> AppQuestServiceEnvironment::QuestIcon(
    const std::string& visualKey) const {
    // Once a lookup has thrown, the flag makes later calls return null without another try,
    // whatever the key, so the warning is not repeated for each quest.
    if (!_parts.itemStorages || visualKey.empty() || _noQuestIcons) return nullptr;
    try {
        return _parts.itemStorages->QuestIconByKey(visualKey);
    } catch (const std::exception& error) {
        // Storages without the quest icons give quests no icon; said once.
        _noQuestIcons = true;
        Engine::Debug::LogWarning(std::string("OnlineQuestService no quest icons: ") + error.what());
        return nullptr;
    }
}

Tasks::Task<void> AppQuestServiceEnvironment::TakeLocationQuestRewardAsync(std::string locationId,
                                                                           std::string questId) {
    // Subscribe quietly goes without a network, but a reward that cannot be claimed has to reach
    // the caller as a failure.
    if (!_parts.network) throw std::logic_error("AppQuestServiceEnvironment: no game network");
    co_await _parts.network->TakeLocationQuestRewardAsync(std::move(locationId), std::move(questId));
}

Tasks::Task<void> AppQuestServiceEnvironment::RefreshPlayerProgressAsync() {
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

Tasks::Task<std::optional<std::vector<GameShared::Location::Data::LocationQuestDto>>>
AppQuestServiceEnvironment::RefreshLocationQuestsAsync(std::string locationId) {
    const auto manager = _parts.locationManager;
    const auto progress = co_await manager->RefreshLocationProgressAsync(std::move(locationId));
    // No value means that no progress came back, while an empty list means a progress without
    // quests, so the caller can tell the two apart.
    if (!progress) co_return std::nullopt;
    co_return std::vector<GameShared::Location::Data::LocationQuestDto>(progress->QuestPersistence.begin(),
                                                                        progress->QuestPersistence.end());
}

Tasks::Task<void> AppQuestServiceEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items,
                                                         bool notify) {
    // The part is a function that is asked at each call, so the controller need not exist yet when
    // this environment is built. A missing function and a null result end in the same error.
    const auto rewards = _parts.rewardController ? _parts.rewardController() : nullptr;
    if (!rewards) throw std::logic_error("AppQuestServiceEnvironment: no reward controller");
    co_await rewards->GiveReward(std::move(items), notify, false, false);
}

void AppQuestServiceEnvironment::Subscribe(QuestPushHandler onQuestUpdated,
                                           LocationTransitionHandler onTransitioned) {
    // Drops an earlier subscription first, so that a second call replaces the handlers instead of
    // registering this object twice. The new handlers are stored before the registrations below,
    // so a message that arrives at once finds them.
    Unsubscribe();
    _onQuestUpdated = std::move(onQuestUpdated);
    _onTransitioned = std::move(onTransitioned);
    if (_parts.network)
        _pushSubscription = _parts.network->NetworkMessageManager().SubscribeOnMessageReceive<Push>(
            GameShared::MessageId::QuestUpdatedMessage, [this](const Push& message) {
                if (_onQuestUpdated) _onQuestUpdated(message);
            });
    if (_parts.messageBus) {
        _parts.messageBus->Subscribe(this);
        _busSubscribed = true;
    }
}

// May be called repeatedly or without a Subscribe before it: the empty subscription and the
// lowered flag then skip both removals.
void AppQuestServiceEnvironment::Unsubscribe() {
    if (_pushSubscription && _parts.network)
        _parts.network->NetworkMessageManager().UnsubscribeFromMessageReceive<Push>(
            GameShared::MessageId::QuestUpdatedMessage, *_pushSubscription);
    // Reset only after the removal above, which still needs the stored subscription to name what
    // it removes.
    _pushSubscription.reset();
    // The bus needs no null check, as the flag is raised only after subscribing to an existing
    // one.
    if (_busSubscribed) _parts.messageBus->Unsubscribe(this);
    _busSubscribed = false;
    _onQuestUpdated = nullptr;
    _onTransitioned = nullptr;
}

void AppQuestServiceEnvironment::OnMessage(const GameplayFlow::LocationTransitionedMessage& message) {
    // Only the destination of the transition is handed on. The handler is empty after Unsubscribe,
    // hence the test.
    if (_onTransitioned) _onTransitioned(message.to);
}

}  // namespace Gameplay::Progression::Quest
