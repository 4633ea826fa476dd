// The headless client: the start scene with the application root, which runs the application flow from the
// start-up to the login, driven in real time at the target frame rate until --seconds have passed or
// SIGINT/SIGTERM asks the application to quit. The engine log goes to stdout. --host names the game
// server's address (instead of the account module configuration's), --ca-file the certificates its TLS
// links trust (instead of the system's), --data the folder of the persistent data, --build-number the
// build's number (a test build asks the server for a host override; --production is -1, no query).
// --guest plays the login's guest path as a player would: it presses the start panel's and the guest
// question's play-as-guest buttons, and on a later start the saved account's continue button. --location
// travels to that location once the gameplay has arrived where the player resumes (and, in the lobby, has
// opened it); a player who resumes in that location stays there. --play plays the location as a player
// would: it walks to the nearest actor to interact with, interacts, in a battle takes the strategy the
// selection would take, and afterwards taps the win splash's and the quest completion popup's buttons;
// back in the lobby it follows the story road to the next open location, and it goes through the
// character creation stages that open on the way (the clan stage after location1, the sect stage after
// "location2_01") as a player would.
// --arena, once in the lobby, taps the world map's Arena point and joins the arena as its PvP history's join
// button does. With --play in the arena it says one line in the room's chat through the HUD's chat button and
// popup once another player is there, and it invites the first other player it sees whose vampire id is
// greater than its own (through his profile's battle button and the confirmation), accepts an invitation
// shown in a profile, lets the server play the fight and taps the result splash, after which the rooms
// flow leaves to the lobby's map. --coven talks through the dialogs shown on its way (the map's first hint),
// once in the lobby taps the world map's Coven point and enters the coven through the unions popup; there it
// asks the first other player whose vampire id is greater than its own for an alliance through his union
// action, and accepts a request shown to it.

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"
#include "CovenPlayer.h"
#include "CreationWalk.h"
#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/DataFolderLock.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Video.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Gameplay/Online/Dev/ArenaPlayer.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Services/Analytics/Services/FirebaseService/LoggingFirebaseBackend.h"

namespace {

constexpr const char* StartSceneName = "Start";

std::atomic<bool> quitRequested{false};

extern "C" void RequestQuit(int /*signal*/) {
    quitRequested.store(true);
}

// Every log line on stdout, one write per line.
class StdoutLogSink final : public Engine::ILogSink {
public:
    void Write(Engine::LogType type, std::string_view message, std::string_view stackTrace) override {
        std::string line = "[" + std::string(Engine::ToString(type)) + "] ";
        line += message;
        line += '\n';
        if (!stackTrace.empty()) {
            line += stackTrace;
            if (line.back() != '\n') line += '\n';
        }
        std::lock_guard lock(_mutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

private:
    std::mutex _mutex;
};

// Turns a signal into Application::Quit on the main thread (a signal handler may only set a flag).
class QuitOnSignal final : public Engine::Component {
protected:
    void Update() override {
        if (quitRequested.load() && !Engine::Application::IsQuitting()) Engine::Application::Quit();
    }
};

std::string& TripLocation() {
    static std::string value;
    return value;
}

// Keeps the listener subscribed to the app's message bus of the moment (a new app brings a new one).
template <class Listener>
void FollowTheAppBus(std::shared_ptr<Core::MessageSystem::IMessageBus>& followed, Listener* listener) {
    if (auto bus = Core::App::MessageBus(); bus != followed) {
        if (followed) followed->Unsubscribe(listener);
        followed = std::move(bus);
        if (followed) followed->Subscribe(listener);
    }
}

// Once the gameplay flow has arrived where the player resumes (in the lobby: once the navigation bar is
// shown), travels to the --location through its world map destination, once per play session. A trip
// started before the arrival would unload the location while it is still being set up, and one to the
// location the player is in would only load it again.
class LocationTraveller final
    : public Engine::Component,
      public Core::MessageSystem::IMessageListener<Gameplay::GameplayFlow::LocationTransitionedMessage> {
public:
    void OnMessage(const Gameplay::GameplayFlow::LocationTransitionedMessage& message) override {
        _arrivedIn = Gameplay::GameplayFlow::GameplayServices::Instance().get();
        _arrivedAt = message.to;
    }

protected:
    void Update() override {
        FollowTheAppBus(_bus, this);
        auto session = Gameplay::GameplayFlow::GameplayServices::Instance();
        if (session.get() != _session) {
            _session = session.get();
            _done = false;
        }
        if (_done || !session || _arrivedIn != session.get()) return;
        auto flow = std::dynamic_pointer_cast<Gameplay::GameplayFlow::GameFlow>(session->GameFlow());
        if (!flow || !std::dynamic_pointer_cast<Gameplay::GameplayFlow::LocationState>(flow->CurrentState()))
            return;
        if (_arrivedAt == TripLocation()) {
            _done = true;
            Engine::Debug::Log("Client is in " + TripLocation() + " already");
            return;
        }
        if (_arrivedAt.empty() && !(session->NavigationPanel() && session->NavigationPanel()->IsVisible()))
            return;
        _done = true;
        const auto map = session->Services().TryGetService<Gameplay::Lobby::Map::IMapService>();
        const auto destination = map ? map->MapDestinationByLocationId(TripLocation()) : nullptr;
        if (!destination) {
            Engine::Debug::LogError("Client finds no world map destination for " + TripLocation());
            return;
        }
        Engine::Debug::Log("Client travels to " + TripLocation());
        destination->Visit().Forget();
    }
    void OnDestroy() override {
        if (_bus) _bus->Unsubscribe(this);
        _bus.reset();
    }

private:
    std::shared_ptr<Core::MessageSystem::IMessageBus> _bus;
    const void* _session = nullptr;
    const void* _arrivedIn = nullptr;  // the play session of the last arrival
    std::string _arrivedAt;
    bool _done = false;
};

// With --play, the story road: each time the player comes back to the lobby from a location (once the
// navigation bar shows and no creation stage runs), it travels to the first open location of the world
// map's current act, as a player following the story would; once the act has no open location it stays in
// the lobby.
class StoryRoad final
    : public Engine::Component,
      public Core::MessageSystem::IMessageListener<Gameplay::GameplayFlow::LocationTransitionedMessage> {
public:
    void OnMessage(const Gameplay::GameplayFlow::LocationTransitionedMessage& message) override {
        _pending = message.to.empty() && !message.from.empty();
    }

protected:
    void Update() override {
        FollowTheAppBus(_bus, this);
        if (!_pending) return;
        auto session = Gameplay::GameplayFlow::GameplayServices::Instance();
        if (!session || !(session->NavigationPanel() && session->NavigationPanel()->IsVisible())) return;
        // A creation stage that the lobby opened goes first.
        const auto customization =
            session->Services().TryGetService<Gameplay::Customization::CustomizationController>();
        if (customization && customization->IsOnCustomization()) return;
        _pending = false;
        const auto map = session->Services().TryGetService<Gameplay::Lobby::Map::IMapService>();
        const auto act = map ? map->GetCurrentStoryAct() : nullptr;
        const auto next = act ? act->FirstAvailableLocation() : nullptr;
        const auto destination = next ? next->LocationDestination() : nullptr;
        if (!destination) {
            Engine::Debug::Log("Client has played the open story locations");
            return;
        }
        Engine::Debug::Log("Client follows the story to " + destination->LocationSceneKey());
        destination->Visit().Forget();
    }
    void OnDestroy() override {
        if (_bus) _bus->Unsubscribe(this);
        _bus.reset();
    }

private:
    std::shared_ptr<Core::MessageSystem::IMessageBus> _bus;
    bool _pending = false;
};

// The configuration the start scene's App is given.
std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig>& StartConfig() {
    static std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> config;
    return config;
}

bool& PlayAsGuest() {
    static bool value = false;
    return value;
}

bool& PlayLocation() {
    static bool value = false;
    return value;
}

bool& JoinArena() {
    static bool value = false;
    return value;
}

bool& PlayCoven() {
    static bool value = false;
    return value;
}

void BuildStartScene(Engine::Scene& /*scene*/) {
    Core::AppFlow::BuildStartScene(StartConfig());
    // Locations load single scenes: the client's own objects live on across them.
    auto* quit = Engine::GameObject::Create("QuitOnSignal");
    quit->AddComponent<QuitOnSignal>();
    Engine::Object::DontDestroyOnLoad(quit);
    if (PlayAsGuest())
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    if (PlayLocation() || PlayCoven()) {
        auto* player = Engine::GameObject::Create("LocationPlayer");
        auto* steps = player->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        // In the coven it only reads the dialogs that would hold its walk there.
        steps->answersPopups = PlayLocation();
        steps->pressStrategyChoice = PlayLocation();
        steps->choosesFightingStrategy = PlayLocation();
        steps->answersBattleChat = PlayLocation();
        Engine::Object::DontDestroyOnLoad(player);
    }
    if (JoinArena() || PlayLocation()) {
        auto* arena =
            Engine::GameObject::Create("ArenaPlayer")->AddComponent<Gameplay::Online::Dev::ArenaPlayer>();
        arena->joinsArena = JoinArena();
        arena->playsPvp = PlayLocation();
        arena->chatsInRoom = PlayLocation();
        Engine::Object::DontDestroyOnLoad(arena->GetGameObject());
    }
    if (PlayCoven()) {
        auto* coven = Engine::GameObject::Create("CovenPlayer");
        coven->AddComponent<Gameplay::Online::Dev::CovenPlayer>();
        Engine::Object::DontDestroyOnLoad(coven);
    }
    if (PlayLocation()) {
        auto* road = Engine::GameObject::Create("StoryRoad");
        road->AddComponent<StoryRoad>();
        road->AddComponent<ClientProgram::CreationWalk>();
        Engine::Object::DontDestroyOnLoad(road);
    }
    if (!TripLocation().empty()) {
        auto* traveller = Engine::GameObject::Create("LocationTraveller");
        traveller->AddComponent<LocationTraveller>();
        Engine::Object::DontDestroyOnLoad(traveller);
    }
}

void PrintUsage() {
    std::cerr << "usage: client [--seconds N] [--host HOST[:PORT]] [--ca-file FILE] [--data DIR]"
                 " [--build-number N | --production] [--guest] [--location ID] [--arena] [--play]"
                 " [--coven]\n";
}

std::optional<int> ParseBuildNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < -1 || value > 1000000000) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseSeconds(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value >= 0)) return std::nullopt;
    return value;
}

// A server address without scheme or path: a host name or IPv4 address, optionally ":" and a port 1-65535.
bool IsHostAddress(std::string_view text) {
    const auto colon = text.rfind(':');
    const std::string_view host = text.substr(0, colon);
    if (host.empty()) return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = text.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<double> seconds;
    std::string host;
    std::string caFile;
    std::string dataPath;
    std::optional<int> buildNumber;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = ParseSeconds(argv[++i]);
            if (!seconds) {
                PrintUsage();
                return 2;
            }
        } else if (arg == "--host" && i + 1 < argc) {
            host = argv[++i];
            if (!IsHostAddress(host)) {
                std::cerr << "client: --host wants HOST[:PORT], got \"" << host << "\"\n";
                return 2;
            }
        } else if (arg == "--ca-file" && i + 1 < argc) {
            caFile = argv[++i];
            if (!std::filesystem::is_regular_file(caFile)) {
                std::cerr << "client: --ca-file " << caFile << " is not a readable file\n";
                return 2;
            }
        } else if (arg == "--data" && i + 1 < argc) {
            dataPath = argv[++i];
            if (dataPath.empty()) {
                PrintUsage();
                return 2;
            }
        } else if (arg == "--build-number" && i + 1 < argc) {
            buildNumber = ParseBuildNumber(argv[++i]);
            if (!buildNumber) {
                PrintUsage();
                return 2;
            }
        } else if (arg == "--guest") {
            PlayAsGuest() = true;
        } else if (arg == "--play") {
            PlayLocation() = true;
        } else if (arg == "--arena") {
            JoinArena() = true;
        } else if (arg == "--coven") {
            PlayCoven() = true;
        } else if (arg == "--location" && i + 1 < argc) {
            TripLocation() = argv[++i];
            if (TripLocation().empty()) {
                PrintUsage();
                return 2;
            }
        } else if (arg == "--production") {
            buildNumber = Core::Data::BuildData::ProductionBuildNumber;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        } else {
            PrintUsage();
            return 2;
        }
    }

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    if (!dataPath.empty()) Engine::Application::SetPersistentDataPath(dataPath);
    // Two clients on one data folder would both write its stores and play the same saved battle.
    std::string lockError;
    const auto folderLock =
        Engine::DataFolderLock::TryAcquire(Engine::Application::PersistentDataPath(), lockError);
    if (!folderLock) {
        std::cerr << "client: not started: " << lockError << "\n";
        return 1;
    }
    if (!caFile.empty()) Meta::NetworkManager::TlsSettings::SetCaFile(caFile);
    // No outside analytics service runs headless: delivered events go to the log.
    Services::Analytics::Services::FirebaseService::InstallFirebaseBackend(
        std::make_shared<Services::Analytics::Services::FirebaseService::LoggingFirebaseBackend>());

    // No video decoder runs headless: clips are logged and end at once.
    Engine::VideoPlayer::SetClipSource(Engine::VideoPlayer::HeadlessClips());

    Engine::Debug::SetDefaultSinkEnabled(false);
    auto sink = std::make_shared<StdoutLogSink>();
    Engine::Debug::AddSink(sink);
    try {
        StartConfig() = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    } catch (const std::exception& e) {
        std::cerr << "client: cannot read the configuration: " << e.what() << "\n";
        Engine::Debug::RemoveSink(sink);
        return 1;
    }
    if (buildNumber) {
        auto buildData = StartConfig()->GetBuildData();
        buildData.buildNumber = *buildNumber;
        StartConfig()->SetBuildData(buildData);
    }
    Engine::Application::SetBuildNumber(StartConfig()->BuildNumber());
    auto account = StartConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    if (!account) {
        std::cerr << "client: the configuration has no account module\n";
        Engine::Debug::RemoveSink(sink);
        return 1;
    }
    if (!host.empty()) account->currentConfig = Meta::NetworkManager::NetworkConfig{host, {}};
    Engine::Debug::Log("Client game server " + account->currentConfig.Ip + " build " +
                       std::to_string(StartConfig()->BuildNumber()));
    Core::AppFlow::AppFlow::Register();
    {
        Engine::Runtime runtime;
        RuntimeInitialization::Initialize_SubsystemRegistration();
        Engine::SceneManager::RegisterScene(StartSceneName, BuildStartScene);
        Engine::SceneManager::LoadScene(StartSceneName);
        runtime.Run(seconds);
        // A timed run ends like an interrupted one: the application quits, then the scenes are torn down.
        if (!Engine::Application::IsQuitting()) Engine::Application::Quit();
    }
    StartConfig().reset();
    Engine::Debug::RemoveSink(sink);
    return 0;
}
