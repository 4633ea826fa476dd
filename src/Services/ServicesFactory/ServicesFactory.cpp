/*
 * Keeps one process-wide table from an interface's type to a callable that builds its service, and
 * serves creation requests by exact lookup in it. The default rows are written on the first access
 * through TheRows, and writing them constructs no service: the constructors, dependency makers and
 * Initialize calls sit inside the callables and run at each creation. Later calls can replace or
 * remove single rows, and RestoreDefaultRows puts the whole default set back. A type without a row
 * gives a failing task that names the type.
 */
#include "Services/ServicesFactory/ServicesFactory.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/Impact/ImpactManager.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Gameplay/Ads/AdsService.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/DailyCheckIn/DailyCheckInService.h"
#include "Gameplay/Equipment/EquipmentManager.h"
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"
#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/GameplayFlow/AppLeaderboardsEnvironment.h"
#include "Gameplay/GameplayFlow/AppUnionsEnvironment.h"
#include "Gameplay/GameplayFlow/GameplayServiceMakers.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Map/MapService.h"
#include "Gameplay/Lobby/Rating/AppRatingEnvironment.h"
#include "Gameplay/Lobby/Rating/RatingManager.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"
#include "Gameplay/Mail/MailService.h"
#include "Gameplay/Online/Chat/ChatService.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/RivuruvSense/AppRivuruvSenseEnvironment.h"
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"
#include "Gameplay/Shop/AppSubscriptionsEnvironment.h"
#include "Gameplay/Shop/SubscriptionsManager.h"
#include "Gameplay/Taggable/TagManager.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Gameplay/Wallet/AppTransactionsEnvironment.h"
#include "Gameplay/Wallet/TransactionsService.h"
#include "Meta/Authentication/AuthenticationManager.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Analytics/AnalyticManager.h"
#include "Services/Analytics/Services/FirebaseService/FirebaseAnalyticService.h"
#include "Services/Localization/L2Service/L2LocalizationService.h"
#include "Services/Logger/LogManager.h"
#include "Services/Wallets/HeadlessWalletConnectionClient.h"
#include "Services/Wallets/WalletManager.h"
#include "Services/Wallets/WalletModuleConfig.h"

namespace Meta {

namespace {

using Rows = std::unordered_map<std::type_index,
                                std::function<Tasks::Task<std::shared_ptr<void>>(Tasks::CancellationToken)>>;

// Gives the bare table without filling it. Only TheRows and RestoreDefaultRows use it directly;
// other code goes through TheRows so that it finds the defaults in place.
Rows& RowStorage() {
    static Rows rows;
    return rows;
}

// The served interfaces, filled on first use.
Rows& TheRows() {
    // RestoreDefaultRows may also be called before anything else has touched the table. Its first
    // SetCreation then arrives here with filled still false, a nested RestoreDefaultRows writes
    // the full set, and the outer call goes on to write the same rows over it. The table ends up
    // the same, with one row per interface.
    static bool filled = false;
    if (!filled) {
        filled = true;  // before filling: the fill itself sets rows through here
        ServicesFactory::RestoreDefaultRows();
    }
    return RowStorage();
}

// The co_return is never reached, but it makes this function a coroutine, so the exception ends up
// in the returned task and the caller meets it on awaiting, like a failure inside a row. Holding
// type by reference is fine here because type_info objects live until the program ends.
Tasks::Task<std::shared_ptr<void>> Unknown(const std::type_info& type) {
    throw std::runtime_error(Engine::Format("Unknown type of service {0}", Engine::FullTypeName(type)));
    co_return nullptr;
}

}  // namespace

// This machine has no wallet relay: the headless client connects nothing and says so.
std::shared_ptr<Services::Wallets::WalletManager> ServicesFactory::MakeAppWalletManager() {
    Services::Wallets::WalletManager::Dependencies dependencies;
    dependencies.client = std::make_shared<Services::Wallets::HeadlessWalletConnectionClient>();
    // The network is looked up at each synchronisation, not when the manager is made, so one that
    // appears later is still used. Without a network the answer is false, not an error. The lambda
    // captures nothing, so its coroutine does not depend on the lambda object staying alive.
    dependencies.synchronizeWalletNfts = []() -> Tasks::Task<bool> {
        auto network = ::Core::App::GameNetwork();
        if (!network) co_return false;
        co_return co_await network->SynchronizeWalletNftsAsync();
    };
    // When the global config or its wallet module is absent, settings keep their default value and
    // the manager is still made.
    if (auto global = ::Core::App::GlobalConfig()) {
        if (auto config = global->GetConfigOfType<Services::Wallets::WalletModuleConfig>())
            dependencies.settings = config->WalletConnectSettings;
    }
    // Each wallet manager gets a transactions service of its own. It is only constructed here; its
    // Initialize is left to the gameplay initializer.
    dependencies.transactionsService = std::make_shared<::Gameplay::Wallet::TransactionsService>(
        std::make_shared<::Gameplay::Wallet::AppTransactionsEnvironment>());
    return std::make_shared<Services::Wallets::WalletManager>(std::move(dependencies));
}

// Clears first, so rows that were added for interfaces outside this list disappear too, not only
// replaced ones. Products already handed out are unaffected, since the table holds callables and
// no instances.
void ServicesFactory::RestoreDefaultRows() {
    RowStorage().clear();
    // The analytics manager with its one sink over the installed outside service; AppInitState awaits
    // its InitializeAsync later.
    SetCreation<Services::Analytics::IAnalyticManager>(
        [](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<Services::Analytics::IAnalyticManager>> {
            // The sink is bound before the manager is handed out, so whoever awaits
            // InitializeAsync later finds it in place.
            auto manager = std::make_shared<Services::Analytics::AnalyticManager>();
            manager->Bind({std::make_shared<
                Services::Analytics::Services::FirebaseService::FirebaseAnalyticService>()});
            co_return manager;
        });
    // The caller can receive this service while its initialisation is still pending, so having the
    // instance does not mean that its texts are ready.
    SetInitializeStarted<Services::Localization::ILocalizationService,
                         Services::Localization::L2LocalizationService>();
    SetConstructed<Services::Logger::ILogManager, Services::Logger::LogManager>();
    SetConstructed<ImageManager::IImageManager, ImageManager::ImageManager>();
    // The maker is stored, not called: the global config is read when the wallet manager is
    // created, so it has to be loaded by then, not when the table is filled.
    SetConstructed<Services::Wallets::IWalletManager, Services::Wallets::WalletManager>(MakeAppWalletManager);
    SetInitializedSync<Meta::Authentication::IAuthenticationManager,
                       Meta::Authentication::AuthenticationManager>();

    // The gameplay services that the gameplay initializer asks for, by kind of initialisation.
    using namespace ::Gameplay;
    using namespace ::Core::Gameplay;
    SetConstructed<GameplaySystem::IGameplayManager, GameplaySystem::GameplayManager>();
    SetConstructed<ActorSystem::IActorManager, ActorSystem::ActorManager>();
    SetConstructed<Taggable::ITagManager, Taggable::TagManager>();
    SetConstructed<ObservationSystem::IObservationManager, ObservationSystem::ObservationManager>();
    SetConstructed<Impact::IImpactManager, Impact::ImpactManager>();
    // MakeDependencies stays inside the lambda so that it runs at creation. Calling it while
    // filling the table would gather the dependencies on the first lookup of whichever service
    // happened to come first.
    SetConstructed<RivuruvSense::IRivuruvSenseManager, RivuruvSense::RivuruvSenseManager>([] {
        return std::make_shared<RivuruvSense::RivuruvSenseManager>(
            RivuruvSense::AppRivuruvSenseEnvironment::MakeDependencies());
    });
    SetConstructed<Unions::IUnionManager, Unions::UnionManager>([] {
        return std::make_shared<Unions::UnionManager>(GameplayFlow::AppUnionsEnvironment::MakeDependencies());
    });
    SetConstructed<Lobby::Rating::IRatingManager, Lobby::Rating::RatingManager>([] {
        return std::make_shared<Lobby::Rating::RatingManager>(
            Lobby::Rating::AppRatingEnvironment::MakeDependencies());
    });
    SetInitializedSync<Facilities::IFacilitiesManager, Facilities::FacilitiesManager>([] {
        return std::make_shared<Facilities::FacilitiesManager>(
            Facilities::AppFacilitiesEnvironment::MakeDependencies());
    });
    // A failure in the awaited Initialize fails the creation, so the caller gets the error and no
    // half-initialised product.
    SetInitializedAwaited<Shop::ISubscriptionsManager, Shop::SubscriptionsManager>([] {
        return std::make_shared<Shop::SubscriptionsManager>(
            Shop::AppSubscriptionsEnvironment::MakeDependencies());
    });
    SetInitializedAwaited<Leaderboards::ILeaderboardsManager, Leaderboards::LeaderboardsManager>([] {
        return std::make_shared<Leaderboards::LeaderboardsManager>(
            Leaderboards::AppLeaderboardsEnvironment::MakeDependencies());
    });
    // Made with their neighbours in the running session (GameplayServiceMakers).
    SetConstructed<Tutorial::ITutorialManager, Tutorial::TutorialManager>(
        GameplayFlow::MakeSessionTutorialManager);
    SetInitializedSync<Lobby::Skills::ISkillsManager, Lobby::Skills::SkillsManager>(
        GameplayFlow::MakeSessionSkillsManager);
    // The one default row that hands on the token. The others ignore it, so cancelling a creation
    // does not reach their Initialize.
    SetInitializedAwaitedWithToken<Mail::IMailService, Mail::MailService>(
        GameplayFlow::MakeSessionMailService);
    SetInitializedSync<Online::Chat::IChatService, Online::Chat::ChatService>(
        GameplayFlow::MakeSessionChatService);
    SetInitializedAwaited<Equipment::IEquipmentManager, Equipment::EquipmentManager>(
        GameplayFlow::MakeSessionEquipmentManager);
    SetInitializedSync<Lobby::Emotes::IEmoteManager, Lobby::Emotes::EmoteManager>(
        GameplayFlow::MakeSessionEmoteManager);
    // The gameplay initializer calls the map's Initialize itself, later.
    SetConstructed<Lobby::Map::IMapService, Lobby::Map::MapService>(GameplayFlow::MakeSessionMapService);
    SetInitializedSync<Battle::IChatActionPhrasesManager, Battle::ChatActionPhrasesManager>(
        GameplayFlow::MakeSessionChatActionPhrasesManager);
    SetInitializedSync<Player::Power::IPowerService, Player::Power::PowerService>(
        GameplayFlow::MakeSessionPowerService);
    SetInitializedSync<DailyCheckIn::IDailyCheckInService, DailyCheckIn::DailyCheckInService>(
        GameplayFlow::MakeSessionDailyCheckInService);
    SetInitializedAwaited<Ads::IAdsService, Ads::AdsService>(GameplayFlow::MakeSessionAdsService);
}

// Goes through TheRows so that the defaults are written before the new row. Were the row put
// straight into the storage of an untouched table, the next lookup would trigger the first fill,
// whose clear would drop it.
void ServicesFactory::SetRow(const std::type_info& type, Row row) {
    TheRows()[std::type_index(type)] = std::move(row);
}

// Removing a type that has no row does nothing. A removed default stays away until it is set again
// or RestoreDefaultRows runs, because the first fill happens only once.
void ServicesFactory::RemoveRow(const std::type_info& type) {
    TheRows().erase(std::type_index(type));
}

bool ServicesFactory::Serves(const std::type_info& type) {
    return TheRows().contains(std::type_index(type));
}

Tasks::Task<std::shared_ptr<void>> ServicesFactory::CreateProduct(const std::type_info& type,
                                                                  Tasks::CancellationToken token) {
    auto it = TheRows().find(std::type_index(type));
    if (it == TheRows().end()) return Unknown(type);
    // Copy the row: the creation may outlive a later change of the table.
    auto row = it->second;
    // This function is no coroutine, so the copied row dies on return, possibly with the creation
    // still suspended. That is allowed because Run takes the creation callable by value and keeps
    // it in its own frame.
    return row(std::move(token));
}

}  // namespace Meta
