/*
 * Drives the App component frame by frame and checks its start-up, per-frame work, quit and
 * teardown through one shared journal of strings. Doubles of services and managers push lines such
 * as "create log" or "dispose log" into the journal, and a test compares it with the exact order
 * it expects. AppTest builds an App, AppManagersTest adds makers that journal each manager, and
 * AppAccessorsTest starts without an App. Much of the state is reached through static calls, so it
 * outlives a single object and has to be put back between tests. Start-up advances as frames run,
 * so hooks, makers and the autorun flag are set before the first Frames call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/ApplicationMessages.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/FlowStates.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/UI/AppScreenOperations.h"
#include "Core/UI/TextSubMeshUI.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Notifications/NotificationsController.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Services/Wallets/WalletConnection.h"
#include "Support/TempDir.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::App;

// Turns each application message into a short word in the order of arrival, so a test can compare
// a whole sequence with one vector. The bus is given a plain pointer to a local listener, so a
// test unsubscribes it before the listener goes out of scope.
class AppMessagesListener final : public Core::MessageSystem::IMessageListener<Core::ApplicationFocusMessage>,
                                  public Core::MessageSystem::IMessageListener<Core::ApplicationPauseMessage>,
                                  public Core::MessageSystem::IMessageListener<Core::ApplicationQuitMessage> {
public:
    void OnMessage(const Core::ApplicationFocusMessage& m) override {
        heard.push_back(m.hasFocus ? "focus" : "no focus");
    }
    void OnMessage(const Core::ApplicationPauseMessage& m) override {
        heard.push_back(m.pauseStatus ? "pause" : "resume");
    }
    void OnMessage(const Core::ApplicationQuitMessage&) override {
        heard.push_back("quit");
        // Runs while the quit message is still being delivered, which lets a test look at the
        // state of the scene at that very moment rather than after Quit has returned. An unset
        // callback is skipped.
        if (onQuit) onQuit();
    }
    std::vector<std::string> heard;
    std::function<void()> onQuit;
};

// Base for the tests that need an App in a running engine. SetUp leaves the App untouched by any
// frame, so each test can still change autorun, the hook, the flow factory or the makers before
// start-up begins.
class AppTest : public EngineFixture {
protected:
    void SetUp() override {
        // The engine fixture comes first because game objects can't be created without its
        // runtime.
        EngineFixture::SetUp();
        // The flow journal is reached through a static call and would otherwise still hold the
        // states entered by an earlier test.
        FlowStates::Journal().clear();
        // The rows are in place before the App exists, so the first frame of the start-up already
        // finds the doubles to create.
        rows = std::make_unique<AppServiceRows>(events);
        app = Engine::GameObject::Create("App")->AddComponent<App>();
        // The start scene's canvas, where the screen manager finds its areas.
        UI::uGUIManager::UICanvasReferences::BuildCanvas(app->GetTransform());
    }

    void TearDown() override {
        // The handler is set through a static call and the tests' handlers capture the fixture.
        // Clearing it first keeps an App disposed later in this teardown from journaling through
        // it.
        Services::Wallets::WalletConnection::SetShutdownHandler(nullptr);
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
        // Released after the engine fixture has been torn down, so the rows outlast an App that is
        // still alive when the test ends.
        rows.reset();
    }

    // Starts the app with autorun cleared and waits for the six services.
    void StartWithoutFlow() {
        // Has to come before the frames below, since with autorun left on the start-up would go on
        // to the flow and make no bus.
        app->SetAutorun(false);
        Frames(2);
        // The bus follows the last service, so its presence shows that the start-up got to its
        // end. A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(App::MessageBus(), nullptr);
        // Drops the six "create" lines, so what a test finds in the journal afterwards comes from
        // its own steps.
        events->clear();
    }

    // Installs a factory that counts its calls and keeps the token it was given, so a test can
    // tell both whether a flow was made and whose lifetime it follows. The flow enters StateA,
    // which shows up in the flow journal as "enter A".
    void UseFlowFactory() {
        App::SetAppFlowFactory([this](Tasks::CancellationToken token) {
            flowToken = token;
            ++flowsMade;
            auto flow = std::make_shared<Core::Flow::BaseFlow>(token);
            flow->SetEntryState(flow->CreateState<FlowStates::StateA>());
            return flow;
        });
    }

    // Doubles, hooks and deleters write to this same journal, which is what makes the order
    // between them comparable.
    EventLog events = MakeEventLog();
    std::unique_ptr<AppServiceRows> rows;
    // Not owned here: the component belongs to its game object. Tests that destroy that object
    // leave this pointer alone afterwards.
    App* app = nullptr;
    // Stays a default token until the factory has run.
    Tasks::CancellationToken flowToken;
    int flowsMade = 0;
};

// Picks the creations out of a mixed journal and cuts the seven characters of the prefix, so
// "create log" gives "log" while "dispose log" and "registered before: 2" are left out.
std::vector<std::string> Created(const EventLog& events) {
    std::vector<std::string> created;
    for (const auto& e : *events)
        if (e.rfind("create ", 0) == 0) created.push_back(e.substr(7));
    return created;
}

TEST_F(AppTest, WithoutAutorunTheSixServicesAreMadeOneAfterAnotherAndOnlyTheBusFollows) {
    // The hook runs inside each creation, after its "create" line. It notes how many services are
    // registered by then and waits one frame, so services made side by side would show up as a
    // wrong count.
    rows->SetHook([this](const std::string&) -> Tasks::Task<void> {
        events->push_back("registered before: " + std::to_string(app->Services()->Count()));
        co_await Tasks::NextFrame();
    });
    UseFlowFactory();
    app->SetAutorun(false);
    // Six creations of one frame each can't be over after three frames, so the bus must still be
    // missing here. The eight further frames leave room for the rest.
    Frames(3);
    EXPECT_EQ(App::MessageBus(), nullptr);  // still creating
    Frames(8);

    // Builds the strict alternation: "create analytics", "registered before: 0", "create
    // localization", "registered before: 1", and so on up to 5. A count that lags behind would
    // mean that a service was started before the previous one was registered.
    std::vector<std::string> expected;
    int index = 0;
    for (const auto& name : AppServiceRows::Names()) {
        expected.push_back("create " + name);
        expected.push_back("registered before: " + std::to_string(index++));
    }
    EXPECT_EQ(*events, expected);
    EXPECT_NE(App::MessageBus(), nullptr);
    // The factory was installed on purpose: with autorun cleared it must not be called, so both
    // the missing flow and the zero count matter.
    EXPECT_EQ(app->AppFlow(), nullptr);
    EXPECT_EQ(flowsMade, 0);

    // The cast to the double and its name together prove that each accessor returns the service
    // registered for its own interface and not a neighbour's.
    EXPECT_EQ(std::dynamic_pointer_cast<AnalyticDouble>(App::AnalyticManager())->Name(), "analytics");
    EXPECT_EQ(std::dynamic_pointer_cast<LocalizationDouble>(App::LocalizationService())->Name(),
              "localization");
    EXPECT_EQ(std::dynamic_pointer_cast<LogManagerDouble>(App::LogManager())->Name(), "log");
    EXPECT_EQ(std::dynamic_pointer_cast<ImageManagerDouble>(App::ImageManager())->Name(), "image");
    EXPECT_EQ(std::dynamic_pointer_cast<WalletManagerDouble>(App::WalletManager())->Name(), "wallet");
    EXPECT_EQ(std::dynamic_pointer_cast<AuthenticationDouble>(App::AuthenticationManager())->Name(),
              "authentication");
    EXPECT_EQ(App::RootTransform(), app->GetTransform());
    EXPECT_NE(App::MainThreadActionExecutor(), nullptr);
    // The token must be a live one: able to be cancelled, but not cancelled yet. A default token
    // would pass the first check and fail the second.
    EXPECT_FALSE(App::AppCancelationToken().IsCancellationRequested());
    EXPECT_TRUE(App::AppCancelationToken().CanBeCanceled());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, WithoutAutorunTheScreenManagerIsMadeAndUITextsUseTheLocalizationService) {
    StartWithoutFlow();
    ASSERT_NE(App::UIManager(), nullptr);
    // Compares addresses, so the screen manager has to use the very canvas built in SetUp and not
    // an equal copy of it.
    EXPECT_EQ(&App::UIManager()->UIReferences(), app->GetTransform()
                                                     ->Find("UI/Canvas")
                                                     ->GetGameObject()
                                                     ->GetComponent<UI::uGUIManager::UICanvasReferences>());
    auto localization = std::dynamic_pointer_cast<LocalizationDouble>(App::LocalizationService());
    ASSERT_NE(localization, nullptr);
    // The term is added after start-up and still has to be found, so the translation must ask the
    // service at the time of the call.
    localization->terms = {{"menu/play", "Play"}};
    EXPECT_EQ(Engine::Localize::Translate("menu/play"), "Play");
}

TEST_F(AppTest, AScreenManagerSetBeforeTheStartUpIsKept) {
    auto ui = std::make_shared<UI::uGUIManager::UIManager>();
    // Set before any frame runs, so the start-up meets an existing screen manager and must leave
    // it in place. The pointer comparison would notice a replacement.
    App::SetUIManager(ui);
    StartWithoutFlow();
    EXPECT_EQ(App::UIManager(), ui);
}

TEST_F(AppTest, FocusAndPauseBecomeMessagesOnceTheBusExists) {
    AppMessagesListener listener;
    Engine::Application::RaiseFocus(false);  // before the start-up: nothing to send to
    StartWithoutFlow();
    App::MessageBus()->Subscribe(&listener);
    // The earlier focus loss was raised without a bus and isn't kept for later: the expected list
    // has one "no focus", the one from this line.
    Engine::Application::RaiseFocus(false);
    Engine::Application::RaiseFocus(true);
    Engine::Application::RaisePause(true);
    Engine::Application::RaisePause(false);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"no focus", "focus", "pause", "resume"}));
    App::MessageBus()->Unsubscribe(&listener);
}

TEST_F(AppTest, WithAutorunTheFlowRunsOnTheComponentTokenAndNoBusIsMade) {
    UseFlowFactory();
    Frames(2);
    ASSERT_EQ(flowsMade, 1);
    ASSERT_NE(app->AppFlow(), nullptr);
    EXPECT_EQ(FlowStates::Journal(), std::vector<std::string>{"enter A"});
    // The flow must end with the component, not with the whole application, so its token is the
    // component's destroy token. The next check rules out the app-lifetime token, which would keep
    // a flow running after its App was destroyed.
    EXPECT_TRUE(flowToken == app->DestroyCancellationToken());
    EXPECT_FALSE(flowToken == App::AppCancelationToken());
    // With autorun the start-up hands over to the flow and makes no bus itself, so raising focus
    // at this point must pass quietly with no bus to send to.
    EXPECT_EQ(App::MessageBus(), nullptr);
    EXPECT_NO_THROW(Engine::Application::RaiseFocus(false));
    EXPECT_EQ(Created(events), AppServiceRows::Names());
}

TEST_F(AppTest, CancellingTheLifetimeTokenAfterTheThirdServiceEndsTheStartUpQuietly) {
    UseFlowFactory();
    // Shared by the hook and the test, so the flag stays valid for as long as the waiting
    // coroutine can read it.
    auto release = std::make_shared<bool>(false);
    // Holds the start-up inside the third creation: the other names return at once, while "log"
    // waits until the test sets the flag.
    rows->SetHook([release](const std::string& name) -> Tasks::Task<void> {
        if (name != "log") co_return;
        auto released = Tasks::WaitUntil([release] { return *release; });
        co_await released;
    });
    Frames(2);  // the third creation is under way
    ASSERT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    Engine::Application::Quit();  // the quit hook cancels the app-lifetime token
    *release = true;
    // The held creation now finishes after the cancellation. Its service is still registered,
    // hence the count of 3, but the fourth is never started and neither flow nor bus follows.
    // Cancellation is no failure, so no error may be logged.
    Frames(3);

    EXPECT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    EXPECT_EQ(app->Services()->Count(), 3u);
    EXPECT_EQ(flowsMade, 0);
    EXPECT_EQ(App::MessageBus(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, DestroyingTheAppWhileAServiceIsMadeDisposesThatServiceAndEndsTheStartUp) {
    UseFlowFactory();
    auto release = std::make_shared<bool>(false);
    rows->SetHook([release](const std::string& name) -> Tasks::Task<void> {
        if (name != "log") co_return;
        auto released = Tasks::WaitUntil([release] { return *release; });
        co_await released;
    });
    Frames(2);
    ASSERT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    // The App goes while its third service is still being made. Two services are registered and
    // are disposed with it; the third turns up after the release, when there is no App left to
    // keep it.
    Engine::Object::DestroyImmediate(app->GetGameObject());
    *release = true;
    Frames(3);
    // "dispose log" has to be in the list although that service came too late to be registered.
    // Without it the late service would stay alive with nobody responsible for it.
    EXPECT_EQ(*events,
              (std::vector<std::string>{"create analytics", "create localization", "create log",
                                        "dispose analytics", "dispose localization", "dispose log"}));
    EXPECT_EQ(flowsMade, 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, AFailingServiceCreationEndsTheStartUpAndIsReported) {
    UseFlowFactory();
    // The error is thrown inside the third creation, after its "create" line. The journal
    // therefore shows three names while the locator holds two services, unlike the cancelled
    // start-up, where the third one is completed and counted.
    rows->SetHook([](const std::string& name) -> Tasks::Task<void> {
        if (name == "log") throw std::runtime_error("log service could not be made");
        co_return;
    });
    Frames(2);
    EXPECT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    EXPECT_EQ(app->Services()->Count(), 2u);
    EXPECT_EQ(flowsMade, 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "log service could not be made"));
}

TEST_F(AppTest, AnUnservedInterfaceFailsTheStartUpWithTheFactoryError) {
    // Takes away the creation of the fourth service. The three before it are still made, and the
    // bus, which comes after all six, never is.
    Meta::ServicesFactory::RemoveCreation<Meta::ImageManager::IImageManager>();
    app->SetAutorun(false);
    Frames(2);
    EXPECT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    EXPECT_EQ(App::MessageBus(), nullptr);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "Unknown type of service Meta.ImageManager.IImageManager"));
}

TEST_F(AppTest, EveryFrameRefreshesTheGraphicsManagerBeforeTheExecutor) {
    StartWithoutFlow();
    // Set after the start-up because the journal was cleared there. This double writes the
    // "refresh" and "gui" lines, so it marks the beginning and the end of a frame around the
    // executor's actions.
    App::SetGraphicsManager(std::make_shared<GraphicsManagerDouble>(events, "graphics"));
    App::MainThreadActionExecutor()->Add("queued", [this] { events->push_back("action"); });
    std::thread other([this] {
        App::MainThreadActionExecutor()->Add("from thread", [this] { events->push_back("thread action"); });
    });
    // Joined before the step, so both actions are queued by then and their order is fixed: the one
    // from this thread first, then the one from the other thread.
    other.join();
    runtime->Step(0.25f);
    EXPECT_EQ(*events, (std::vector<std::string>{"refresh 0.250000", "action", "thread action", "gui"}));
    // The refresh receives scaled time: a step of 0.25 at scale 2 gives 0.5. The actions don't
    // appear again, because the first step has already taken them off the queue.
    Engine::Time::SetTimeScale(2.0f);
    events->clear();
    runtime->Step(0.25f);
    EXPECT_EQ(*events, (std::vector<std::string>{"refresh 0.500000", "gui"}));
    App::SetGraphicsManager(nullptr);
    events->clear();
    runtime->Step(0.25f);
    EXPECT_TRUE(events->empty()) << "no graphics manager: nothing forwarded";
}

// Which of the ten managers exist, in the order of App::Manager.
std::string ExistingManagers() {
    // Reads the static accessors at the time of the call. Used inside a maker, it shows what the
    // new manager could already rely on, as in "make pool [bus assets]".
    const std::vector<std::pair<const char*, bool>> present{
        {"bus", App::MessageBus() != nullptr},
        {"assets", App::AssetsManager() != nullptr},
        {"pool", App::ObjectsPool() != nullptr},
        {"settings", App::SettingsManager() != nullptr},
        {"notifications", App::NotificationsController() != nullptr},
        {"graphics", App::GraphicsManager() != nullptr},
        {"ui", App::UIManager() != nullptr},
        {"preview", App::PreviewManager() != nullptr},
        {"account", App::AccountManager() != nullptr},
        {"network", App::NetworkManager() != nullptr},
    };
    std::string text;
    for (const auto& [name, exists] : present)
        if (exists) text += (text.empty() ? "" : " ") + std::string(name);
    return "[" + text + "]";
}

TEST_F(AppTest, DisposeTearsEverythingDownOnceInTheReverseOfTheStartUp) {
    StartWithoutFlow();
    // Network and graphics are set by hand, since a start-up without the flow doesn't make them.
    // Both doubles journal their Dispose, which gives the managers a place in the expected order.
    App::SetNetworkManager(std::make_shared<NetworkManagerDouble>(events, "network"));
    App::SetGraphicsManager(std::make_shared<GraphicsManagerDouble>(events, "graphics"));
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<Services::Logger::ILogManager>(
        std::make_shared<LogManagerDouble>(events, "gameplay service"));
    Services::Wallets::WalletConnection::SetShutdownHandler([this] { events->push_back("wallet shutdown"); });
    auto onDestroy = app->OnAppDestroy.Subscribe([this] { events->push_back("app destroy"); });
    auto cancelled = App::AppCancelationToken().Register([this] { events->push_back("lifetime cancelled"); });
    // Still queued when the App is disposed. It must be dropped with the executor, so "queued
    // action ran" is missing from the expected list.
    App::MainThreadActionExecutor()->Add("never", [this] { events->push_back("queued action ran"); });
    // Everything up to here is preparation; the journal now starts with the teardown.
    events->clear();

    app->Dispose();
    // The second call must add nothing, so each line is expected exactly once.
    app->Dispose();
    // Listeners hear of the end first, while everything still exists. Then come the gameplay
    // services, the managers and the six services, which go in the order they were made. The
    // lifetime token is cancelled last, so code waiting on it wakes up after the teardown.
    const std::vector<std::string> expected{
        "app destroy",       "dispose gameplay service", "dispose network", "dispose graphics",
        "dispose analytics", "dispose localization",     "dispose log",     "dispose image",
        "dispose wallet",    "dispose authentication",   "wallet shutdown", "lifetime cancelled"};
    EXPECT_EQ(*events, expected);
    EXPECT_TRUE(app->IsDisposed());
    EXPECT_EQ(ExistingManagers(), "[]") << "every manager is released, the bus and the screen manager too";
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), nullptr);
    EXPECT_EQ(App::MainThreadActionExecutor(), nullptr);
    EXPECT_EQ(app->Services(), nullptr);
    // The token is still reachable after the teardown and reports the cancellation, so work that
    // asks late also learns that it has to stop.
    EXPECT_TRUE(App::AppCancelationToken().IsCancellationRequested());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    Engine::Object::DestroyImmediate(app->GetGameObject());  // the destruction hook disposes again: nothing
    Frames(1);
    EXPECT_EQ(*events, expected);
}

// The ten managers made through journaling makers: "make <name>" when made, "dispose <name>" from
// Dispose (the disposable ones), "release <name>" when the last reference goes. A name in failDispose
// fails its Dispose (after journaling it), one in failMake fails its maker.
class AppManagersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Points the preferences at a temporary directory before any manager is made, so the
        // managers in these tests neither read nor change preferences stored elsewhere.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        App::SetManagerMakers(JournalingMakers());
    }
    void TearDown() override {
        // The App and its managers go first, while the preferences are still open. The file is
        // closed after that, before the temporary directory that holds it is destroyed with the
        // fixture.
        AppTest::TearDown();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }

    // Wraps a plain "new" of the concrete type Made into a maker that yields a shared pointer to
    // T. The shared pointer owns the raw object from then on, and its deleter gets the Made
    // pointer back, so the object is deleted as the type it was created as.
    template <class T, class Made>
    std::function<std::shared_ptr<T>()> Maker(std::string name, std::function<Made*()> make) {
        return [this, name, make]() -> std::shared_ptr<T> {
            // Written before the failure check, so a maker that fails still leaves its "make"
            // line. The list of existing managers doesn't contain the one about to be made.
            events->push_back("make " + name + " " + ExistingManagers());
            if (failMake.contains(name)) throw std::runtime_error(name + " could not be made");
            // The deleter holds its own copy of the journal handle and the name rather than the
            // fixture pointer, as the last reference may go long after the maker has returned.
            return std::shared_ptr<T>(make(), [events = events, name](Made* made) {
                events->push_back("release " + name);
                delete made;
            });
        };
    }

    // Journals its Dispose and fails it when asked to.
    template <class Base>
    class Disposing final : public Base {
    public:
        Disposing(EventLog events, std::string name, bool fail) : _events(events), _name(name), _fail(fail) {}
        void Dispose() override {
            // Journaled before the throw, so a failing Dispose leaves the same line as a
            // successful one and both kinds of teardown can be compared with the same list. On
            // failure the base class's Dispose isn't reached.
            _events->push_back("dispose " + _name);
            if (_fail) throw std::runtime_error(_name + " dispose failed");
            Base::Dispose();
        }

    private:
        EventLog _events;
        std::string _name;
        bool _fail;
    };

    App::ManagerMakers JournalingMakers() {
        App::ManagerMakers makers;
        // Looks into failDispose when a manager is made, not when the makers are put together. A
        // name added after that no longer affects the manager that already exists.
        auto fails = [this](const std::string& name) { return failDispose.contains(name); };
        makers.messageBus = Maker<Core::MessageSystem::IMessageBus, Core::MessageSystem::MessageBus>(
            "bus", [] { return new Core::MessageSystem::MessageBus(); });
        makers.assetsManager = Maker<Core::Data::AssetsManager::AssetsManager,
                                     Disposing<Core::Data::AssetsManager::AssetsManager>>("assets", [this,
                                                                                                     fails] {
            return new Disposing<Core::Data::AssetsManager::AssetsManager>(events, "assets", fails("assets"));
        });
        makers.objectsPool = Maker<Core::Pools::ObjectsPool, Core::Pools::ObjectsPool>(
            "pool", [] { return new Core::Pools::ObjectsPool(); });
        makers.settingsManager =
            Maker<Core::Settings::SettingsManager, Disposing<Core::Settings::SettingsManager>>(
                "settings", [this, fails] {
                    return new Disposing<Core::Settings::SettingsManager>(events, "settings",
                                                                          fails("settings"));
                });
        makers.notificationsController = Maker<Gameplay::Notifications::NotificationsController,
                                               Gameplay::Notifications::NotificationsController>(
            "notifications", [] { return new Gameplay::Notifications::NotificationsController(); });
        // The double has a switch for the failure, so no Disposing wrapper is needed. It is set
        // before the object is handed over to the shared pointer in Maker.
        makers.graphicsManager =
            Maker<Core::Graphics::GraphicsManager, GraphicsManagerDouble>("graphics", [this, fails] {
                auto* graphics = new GraphicsManagerDouble(events, "graphics");
                graphics->throwOnDispose = fails("graphics");
                return graphics;
            });
        makers.uiManager = Maker<UI::uGUIManager::UIManager, UI::uGUIManager::UIManager>(
            "ui", [] { return new UI::uGUIManager::UIManager(); });
        makers.previewManager =
            Maker<Gameplay::Customization::PreviewManager, Gameplay::Customization::PreviewManager>(
                "preview", [] { return new Gameplay::Customization::PreviewManager(nullptr, nullptr); });
        makers.accountManager =
            Maker<Meta::AccountManager::AccountManager, Meta::AccountManager::AccountManager>("account", [] {
                return new Meta::AccountManager::AccountManager(
                    std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                    std::make_shared<Core::UI::AppScreenOperations>());
            });
        makers.networkManager =
            Maker<Meta::NetworkManager::NetworkManager, NetworkManagerDouble>("network", [this, fails] {
                auto* network = new NetworkManagerDouble(events, "network");
                network->throwOnDispose = fails("network");
                return network;
            });
        return makers;
    }

    // The teardown of all ten, last made first.
    static std::vector<std::string> ReleasedInReverse() {
        // Network, graphics, settings and assets have a "dispose" line directly before their
        // "release"; the other six are merely released. That makes 14 lines for the ten managers,
        // with the bus last because it was made first.
        return {"dispose network",  "release network",  "release account",  "release preview",
                "release ui",       "dispose graphics", "release graphics", "release notifications",
                "dispose settings", "release settings", "release pool",     "dispose assets",
                "release assets",   "release bus"};
    }

    // Removed with the fixture, after TearDown has closed the preferences file inside it.
    TestSupport::TempDir dir;
    std::set<std::string> failDispose;
    std::set<std::string> failMake;
};

TEST_F(AppManagersTest, TheManagersAreMadeInDependencyOrderAndDisposedInTheReverse) {
    // Asking for one manager makes it and those before it in the order, here four. The later call
    // for NetworkManager continues with "make notifications" and repeats none of them.
    App::CreateManagers(App::Manager::SettingsManager);
    App::CreateManagers(App::Manager::SettingsManager);  // each one is made once
    EXPECT_EQ(ExistingManagers(), "[bus assets pool settings]");
    App::CreateManagers(App::Manager::NetworkManager);
    EXPECT_EQ(*events,
              (std::vector<std::string>{
                  "make bus []",
                  "make assets [bus]",
                  "make pool [bus assets]",
                  "make settings [bus assets pool]",
                  "make notifications [bus assets pool settings]",
                  "make graphics [bus assets pool settings notifications]",
                  "make ui [bus assets pool settings notifications graphics]",
                  "make preview [bus assets pool settings notifications graphics ui]",
                  "make account [bus assets pool settings notifications graphics ui preview]",
                  "make network [bus assets pool settings notifications graphics ui preview account]",
              }));
    events->clear();

    // No frame has run, so no service was ever created and the journal holds the managers' lines
    // alone.
    app->Dispose();
    EXPECT_EQ(*events, ReleasedInReverse());
    EXPECT_EQ(ExistingManagers(), "[]");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppManagersTest, AFailingDisposeIsLoggedAndTheOthersAreStillTornDown) {
    failDispose = {"network", "graphics", "assets"};
    App::SetManagerMakers(JournalingMakers());
    App::CreateManagers(App::Manager::NetworkManager);
    // Fails the very first step of the teardown, before any manager is touched. The rest must go
    // on regardless, right up to the wallet shutdown.
    auto onDestroy = app->OnAppDestroy.Subscribe([] { throw std::runtime_error("a listener failed"); });
    Services::Wallets::WalletConnection::SetShutdownHandler([this] { events->push_back("wallet shutdown"); });
    events->clear();

    app->Dispose();
    // The same list as for a teardown without failures: a manager that fails its Dispose is still
    // released, and its neighbours keep their places.
    auto expected = ReleasedInReverse();
    expected.push_back("wallet shutdown");
    EXPECT_EQ(*events, expected);
    EXPECT_EQ(ExistingManagers(), "[]") << "a manager whose Dispose failed is released too";
    for (const std::string line :
         {"[App Dispose] OnAppDestroy catch exception a listener failed\n",
          "[App Dispose] Meta.NetworkManager.NetworkManager catch exception network dispose failed\n",
          "[App Dispose] Core.Graphics.GraphicsManager catch exception graphics dispose failed\n",
          "[App Dispose] Core.Data.AssetsManager.AssetsManager catch exception assets dispose failed\n"}) {
        // Compares beginnings, since a logged entry may go on after the first line. Each message
        // must occur exactly once.
        const auto errors = log->Lines(Engine::LogType::Error);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.starts_with(line); }),
                  1)
            << line;
    }
    // One error from the listener and three from the managers. A fifth would mean that a failure
    // was reported twice or that another step failed as well.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 4u);
}

TEST_F(AppManagersTest, AFailingMakerStopsTheOrderAtItsManager) {
    failMake = {"pool"};
    App::SetManagerMakers(JournalingMakers());
    // The maker's exception reaches the caller. Bus and assets, made before the failure, are kept,
    // and nothing after the pool is tried, so the pool's line is the last one in the journal.
    EXPECT_THROW(App::CreateManagers(App::Manager::NetworkManager), std::runtime_error);
    EXPECT_EQ(ExistingManagers(), "[bus assets]");
    EXPECT_EQ(events->back(), "make pool [bus assets]");
}

TEST_F(AppManagersTest, RenewingAManagerReleasesThePreviousOneAsTheTeardownDoes) {
    App::CreateManagers(App::Manager::NetworkManager);
    // Keeps a reference to the first account manager across the renewal. That is why no "release
    // account" line is expected below, although App itself has let go of it.
    const auto firstAccount = App::AccountManager();
    events->clear();
    App::RenewManager(App::Manager::AccountManager);
    App::RenewManager(App::Manager::NetworkManager);
    // The list in each "make" line lacks the manager being renewed, so the old one is gone from
    // App before the new one is made. Renewing the account leaves the later network manager in
    // place.
    EXPECT_EQ(*events,
              (std::vector<std::string>{
                  "make account [bus assets pool settings notifications graphics ui preview network]",
                  "dispose network", "release network",
                  "make network [bus assets pool settings notifications graphics ui preview account]"}));
    EXPECT_NE(App::AccountManager(), firstAccount);
    EXPECT_NE(App::AccountManager(), nullptr);
}

TEST_F(AppManagersTest, WithoutTheFlowTheStartUpMakesOnlyTheBusAndTheScreenManager) {
    // Put in before the start-up, so there is no "make bus" line in the journal; the screen
    // manager's maker then sees "[bus]".
    App::SetMessageBus(std::make_shared<Core::MessageSystem::MessageBus>());
    const auto bus = App::MessageBus();
    app->SetAutorun(false);
    Frames(2);
    EXPECT_EQ(App::MessageBus(), bus) << "one set before is kept";
    EXPECT_EQ(*events, (std::vector<std::string>{"create analytics", "create localization", "create log",
                                                 "create image", "create wallet", "create authentication",
                                                 "make ui [bus]"}));
}

TEST_F(AppManagersTest, EachManagerIsNamedByItsFullTypeName) {
    const std::vector<std::pair<App::Manager, const char*>> names{
        {App::Manager::MessageBus, "Core.MessageSystem.IMessageBus"},
        {App::Manager::AssetsManager, "Core.Data.AssetsManager.AssetsManager"},
        {App::Manager::ObjectsPool, "Core.Pools.ObjectsPool"},
        {App::Manager::SettingsManager, "Core.Settings.SettingsManager"},
        {App::Manager::NotificationsController, "Gameplay.Notifications.NotificationsController"},
        {App::Manager::GraphicsManager, "Core.Graphics.GraphicsManager"},
        {App::Manager::UIManager, "UI.uGUIManager.UIManager"},
        {App::Manager::ScreenOperations, "Core.UI.IScreenOperations"},
        {App::Manager::PreviewManager, "Gameplay.Customization.PreviewManager"},
        {App::Manager::AccountManager, "Meta.AccountManager.AccountManager"},
        {App::Manager::NetworkManager, "Meta.NetworkManager.NetworkManager"},
    };
    // Ties the table to the enumeration: a manager added to App without a row here fails at this
    // line.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(App::ManagerCount));
    for (const auto& [manager, name] : names) EXPECT_EQ(App::ManagerName(manager), name);
    // The count is one past the last valid value, so it is the smallest number that has to be
    // refused.
    EXPECT_THROW((void)App::ManagerName(static_cast<App::Manager>(App::ManagerCount)), std::out_of_range);
}

TEST_F(AppTest, AnActionThatTearsTheAppDownEndsTheRefreshAndDiscardsTheRest) {
    StartWithoutFlow();
    // Destroys the App from within the executor's own refresh. The executor has to notice that it
    // was torn down and stop, instead of going on to the action queued behind this one.
    App::MainThreadActionExecutor()->Add("teardown", [this] {
        events->push_back("teardown");
        Engine::Object::DestroyImmediate(app->GetGameObject());
    });
    App::MainThreadActionExecutor()->Add("after", [this] { events->push_back("after"); });
    Frames(1);
    ASSERT_FALSE(events->empty());
    // No graphics manager is set, so no "refresh" line comes first. The lines after "teardown"
    // come from the disposal and aren't compared here.
    EXPECT_EQ(events->front(), "teardown");
    EXPECT_EQ(std::count(events->begin(), events->end(), "after"), 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, DestroyingTheComponentDisposesIt) {
    StartWithoutFlow();
    Engine::Object::DestroyImmediate(app->GetGameObject());
    // The helper cleared the journal, so nothing was created since, and the six entries can only
    // come from the disposal.
    EXPECT_EQ(Created(events).size(), 0u);
    EXPECT_EQ(events->size(), 6u);  // the six services were disposed
    EXPECT_EQ(events->front(), "dispose analytics");
}

TEST_F(AppTest, QuittingSendsTheQuitMessageReleasesSubMeshesAndCancelsTheToken) {
    StartWithoutFlow();
    auto* sub = Engine::GameObject::Create("Sub 1", app->GetTransform());
    sub->AddComponent<Core::UI::TextSubMeshUI>();
    // Placed below the first sub mesh and switched off, so the release at quit has to find
    // inactive objects as well and cope with one nested in another.
    auto* hidden = Engine::GameObject::Create("Sub 2", sub->GetTransform());
    hidden->AddComponent<Core::UI::TextSubMeshUI>();
    hidden->SetActive(false);
    // These references turn false once their object is destroyed, so they can be tested safely
    // after the quit, which the raw pointers can't.
    const Engine::Ref<Engine::GameObject> subRef(sub), hiddenRef(hidden);

    AppMessagesListener listener;
    bool subMeshesAliveAtQuitMessage = false;
    // Listeners to the quit message may still use the sub meshes, so these must be released after
    // the message and not before it.
    listener.onQuit = [&] { subMeshesAliveAtQuitMessage = subRef && hiddenRef; };
    App::MessageBus()->Subscribe(&listener);
    // Taken before the quit, to show that a token handed out earlier is cancelled too and not just
    // the one returned afterwards.
    const auto token = App::AppCancelationToken();
    ASSERT_TRUE(App::CaptureExceptions());

    Engine::Application::Quit();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"quit"});
    EXPECT_TRUE(subMeshesAliveAtQuitMessage);
    EXPECT_FALSE(subRef);
    EXPECT_FALSE(hiddenRef);
    EXPECT_TRUE(log->Contains("UIManager ReleaseSubMeshUI Sub 1"));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(App::AppCancelationToken().IsCancellationRequested());
    EXPECT_FALSE(App::CaptureExceptions());

    log->Clear();
    // After a quit the singleton must not create a new App. It yields null and logs the warning
    // checked below, and GlobalConfig, which depends on an instance, yields null as well.
    EXPECT_EQ(App::Instance(), nullptr);
    EXPECT_EQ(App::GlobalConfig(), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "[Singleton] Instance 'Core.App' already destroyed on application quit."));
    App::MessageBus()->Unsubscribe(&listener);
}

TEST_F(AppTest, TheStartUpResetClearsTheInstanceAndTheManagers) {
    StartWithoutFlow();
    // Leaves the static state as it is after a finished run: quitting, with exception capture off.
    // The reset must bring it back to the state of a fresh start.
    Engine::Application::Quit();
    ASSERT_FALSE(App::CaptureExceptions());
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_TRUE(App::CaptureExceptions());
    EXPECT_FALSE(App::ApplicationIsQuitting());
    EXPECT_EQ(App::MessageBus(), nullptr);
    // The App object itself survives the reset without being disposed, yet its services are gone
    // and the lifetime token is back to one that can't be cancelled.
    EXPECT_FALSE(app->IsDisposed());
    EXPECT_EQ(app->Services(), nullptr);
    EXPECT_FALSE(App::AppCancelationToken().CanBeCanceled());
}

// Each RequireX and what it says when there is none.
struct Requirement {
    const char* type;
    // Calls the accessor and drops the result, since what counts for these tests is the exception.
    std::function<void()> require;
};

std::vector<Requirement> Requirements() {
    return {
        {"Core.Data.AssetsManager.AssetsManager", [] { (void)App::RequireAssetsManager(); }},
        {"Core.Pools.ObjectsPool", [] { (void)App::RequireObjectsPool(); }},
        {"UI.uGUIManager.UIManager", [] { (void)App::RequireUIManager(); }},
        {"Gameplay.Customization.PreviewManager", [] { (void)App::RequirePreviewManager(); }},
        {"Meta.AccountManager.AccountManager", [] { (void)App::RequireAccountManager(); }},
        {"Meta.NetworkManager.NetworkManager", [] { (void)App::RequireNetworkManager(); }},
        {"Meta.NetworkManager.GameNetworkManager", [] { (void)App::RequireGameNetwork(); }},
        {"Core.MessageSystem.IMessageBus", [] { (void)App::RequireMessageBus(); }},
        {"Core.Settings.SettingsManager", [] { (void)App::RequireSettingsManager(); }},
        {"Core.Graphics.GraphicsManager", [] { (void)App::RequireGraphicsManager(); }},
        {"Gameplay.Notifications.NotificationsController",
         [] { (void)App::RequireNotificationsController(); }},
        {"Core.Data.GlobalConfig.GlobalConfig", [] { (void)App::RequireGlobalConfig(); }},
        {"Core.Storages.ItemStorages", [] { (void)App::RequireItemStorages(); }},
        {"Meta.CameraManager.CameraManager", [] { (void)App::RequireCameraManager(); }},
        {"Core.Media.AudioManager", [] { (void)App::RequireAudioManager(); }},
        {"Engine.Transform", [] { (void)App::RequireRootTransform(); }},
        {"Core.MainThreadActionExecutor", [] { (void)App::RequireMainThreadActionExecutor(); }},
        {"Services.Analytics.IAnalyticManager", [] { (void)App::RequireAnalyticManager(); }},
        {"Services.Localization.ILocalizationService", [] { (void)App::RequireLocalizationService(); }},
        {"Services.Logger.ILogManager", [] { (void)App::RequireLogManager(); }},
        {"Meta.ImageManager.IImageManager", [] { (void)App::RequireImageManager(); }},
        {"Services.Wallets.IWalletManager", [] { (void)App::RequireWalletManager(); }},
        {"Meta.Authentication.IAuthenticationManager", [] { (void)App::RequireAuthenticationManager(); }},
    };
}

// The message of the std::logic_error that f throws; empty when it throws none.
std::string LogicErrorOf(const std::function<void()>& f) {
    // std::out_of_range is a std::logic_error too, so the locator's own error would also be caught
    // here. Callers therefore compare the text, not just whether something was thrown. Other
    // exceptions pass through.
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

// Has a running engine but no App, so a test can see what the static accessors do when there is
// nothing behind them.
class AppAccessorsTest : public EngineFixture {};

TEST_F(AppAccessorsTest, WithoutAnAppTheAccessorsYieldNothingAndCreateNone) {
    EXPECT_EQ(App::GlobalConfig(), nullptr);
    EXPECT_EQ(App::ItemStorages(), nullptr);
    EXPECT_EQ(App::CameraManager(), nullptr);
    EXPECT_EQ(App::AudioManager(), nullptr);
    EXPECT_EQ(App::RootTransform(), nullptr);
    EXPECT_EQ(App::MainThreadActionExecutor(), nullptr);
    EXPECT_EQ(App::AnalyticManager(), nullptr);
    EXPECT_EQ(App::LocalizationService(), nullptr);
    EXPECT_EQ(App::LogManager(), nullptr);
    EXPECT_EQ(App::ImageManager(), nullptr);
    EXPECT_EQ(App::WalletManager(), nullptr);
    EXPECT_EQ(App::AuthenticationManager(), nullptr);
    EXPECT_EQ(App::ExistingInstance(), nullptr);
    // The messages don't matter here. The calls are made to show that a failed Require doesn't
    // create an App as a side effect, which the search below would find.
    for (const auto& requirement : Requirements()) (void)LogicErrorOf(requirement.require);
    Frames(2);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<App>(true).empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppAccessorsTest, WithoutARunningEngineTheAccessorsYieldNothing) {
    // Goes a step further than a missing App: there is no engine left to search, and the accessors
    // must still yield null while Require throws its usual message.
    runtime.reset();
    EXPECT_EQ(App::GlobalConfig(), nullptr);
    EXPECT_EQ(App::AnalyticManager(), nullptr);
    EXPECT_EQ(App::MainThreadActionExecutor(), nullptr);
    EXPECT_EQ(LogicErrorOf([] { (void)App::RequireGlobalConfig(); }),
              "App: there is no Core.Data.GlobalConfig.GlobalConfig");
}

TEST_F(AppAccessorsTest, EachRequireThrowsWithTheTypeNameWhenThereIsNone) {
    for (const auto& requirement : Requirements()) {
        SCOPED_TRACE(requirement.type);
        EXPECT_EQ(LogicErrorOf(requirement.require), std::string("App: there is no ") + requirement.type);
    }
    // An App without its scene data or its services yet has none of them either.
    Engine::GameObject::Create("App")->AddComponent<App>();
    // No frame has run since the App was added, so its start-up hasn't made anything. The messages
    // must be the same as without an App.
    for (const auto& requirement : Requirements()) {
        SCOPED_TRACE(requirement.type);
        EXPECT_EQ(LogicErrorOf(requirement.require), std::string("App: there is no ") + requirement.type);
    }
}

TEST_F(AppAccessorsTest, RequireGivesWhatTheAccessorGives) {
    auto* app = Engine::GameObject::Create("App")->AddComponent<App>();
    auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    app->SetGlobalConfig(config);
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    App::SetMessageBus(bus);
    EXPECT_EQ(App::RequireGlobalConfig(), config);
    EXPECT_EQ(App::RequireMessageBus(), bus);
    // Set by hand because no start-up runs in this test.
    app->SetRootTransform(app->GetTransform());
    EXPECT_EQ(App::RequireRootTransform(), app->GetTransform());
}

TEST_F(AppTest, AServiceNotRegisteredYetIsRequiredByName) {
    Meta::ServicesFactory::RemoveCreation<Meta::ImageManager::IImageManager>();
    app->SetAutorun(false);
    Frames(2);
    ASSERT_EQ(app->Services()->Count(), 3u);
    // Once the locator exists, the plain accessor throws for a service it doesn't hold, whereas
    // before start-up it yields null. The Require form covers both cases with the same "there is
    // no" message.
    EXPECT_THROW((void)App::ImageManager(), std::out_of_range);  // the locator's missing-key error
    EXPECT_EQ(LogicErrorOf([] { (void)App::RequireImageManager(); }),
              "App: there is no Meta.ImageManager.IImageManager");
    EXPECT_EQ(App::RequireLogManager(), App::LogManager());
}

// Uses no fixture, as AppTest would already have put an App in place and the first call to
// Instance would find that one.
TEST(AppSingletonTest, FirstUseWithoutAnAppCreatesTheNamedObject) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    // Clears what earlier tests left in the singleton's shared state, so Instance really has to
    // create the object.
    Core::Patterns::SingletonCrossScene<App>::ResetSharedState();
    {
        // Lives in its own block, so the runtime and the App created in it are gone before the
        // shared state is reset again for the tests that follow.
        Engine::Runtime runtime;
        App* app = App::Instance();
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->GetGameObject()->Name(), "(singleton) Core.App");
    }
    Core::Patterns::SingletonCrossScene<App>::ResetSharedState();
    Engine::Debug::SetDefaultSinkEnabled(true);
}

}  // namespace
}  // namespace CoreTests
