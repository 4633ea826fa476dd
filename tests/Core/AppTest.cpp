#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/ApplicationMessages.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/FlowStates.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Core/UI/TextSubMeshUI.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Services/Wallets/WalletConnection.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::App;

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
        if (onQuit) onQuit();
    }
    std::vector<std::string> heard;
    std::function<void()> onQuit;
};

class AppTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FlowStates::Journal().clear();
        rows = std::make_unique<AppServiceRows>(events);
        app = Engine::GameObject::Create("App")->AddComponent<App>();
        // The start scene's canvas, where the screen manager finds its areas.
        UI::uGUIManager::UICanvasReferences::BuildCanvas(app->GetTransform());
    }

    void TearDown() override {
        Services::Wallets::WalletConnection::SetShutdownHandler(nullptr);
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
        rows.reset();
    }

    // Starts the app with autorun cleared and waits for the six services.
    void StartWithoutFlow() {
        app->SetAutorun(false);
        Frames(2);
        ASSERT_NE(App::MessageBus(), nullptr);
        events->clear();
    }

    void UseFlowFactory() {
        App::SetAppFlowFactory([this](Tasks::CancellationToken token) {
            flowToken = token;
            ++flowsMade;
            auto flow = std::make_shared<Core::Flow::BaseFlow>(token);
            flow->SetEntryState(flow->CreateState<FlowStates::StateA>());
            return flow;
        });
    }

    EventLog events = MakeEventLog();
    std::unique_ptr<AppServiceRows> rows;
    App* app = nullptr;
    Tasks::CancellationToken flowToken;
    int flowsMade = 0;
};

std::vector<std::string> Created(const EventLog& events) {
    std::vector<std::string> created;
    for (const auto& e : *events)
        if (e.rfind("create ", 0) == 0) created.push_back(e.substr(7));
    return created;
}

TEST_F(AppTest, WithoutAutorunTheSixServicesAreMadeOneAfterAnotherAndOnlyTheBusFollows) {
    rows->SetHook([this](const std::string&) -> Tasks::Task<void> {
        events->push_back("registered before: " + std::to_string(app->Services()->Count()));
        co_await Tasks::NextFrame();
    });
    UseFlowFactory();
    app->SetAutorun(false);
    Frames(3);
    EXPECT_EQ(App::MessageBus(), nullptr);  // still creating
    Frames(8);

    std::vector<std::string> expected;
    int index = 0;
    for (const auto& name : AppServiceRows::Names()) {
        expected.push_back("create " + name);
        expected.push_back("registered before: " + std::to_string(index++));
    }
    EXPECT_EQ(*events, expected);
    EXPECT_NE(App::MessageBus(), nullptr);
    EXPECT_EQ(app->AppFlow(), nullptr);
    EXPECT_EQ(flowsMade, 0);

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
    EXPECT_FALSE(App::AppCancelationToken().IsCancellationRequested());
    EXPECT_TRUE(App::AppCancelationToken().CanBeCanceled());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, WithoutAutorunTheScreenManagerIsMadeAndUITextsUseTheLocalizationService) {
    StartWithoutFlow();
    ASSERT_NE(App::UIManager(), nullptr);
    EXPECT_EQ(&App::UIManager()->UIReferences(),
              app->GetTransform()->Find("UI/Canvas")->GetGameObject()->GetComponent<UI::uGUIManager::UICanvasReferences>());
    auto localization = std::dynamic_pointer_cast<LocalizationDouble>(App::LocalizationService());
    ASSERT_NE(localization, nullptr);
    localization->terms = {{"menu/play", "Play"}};
    EXPECT_EQ(Engine::Localize::Translate("menu/play"), "Play");
}

TEST_F(AppTest, AScreenManagerSetBeforeTheStartUpIsKept) {
    auto ui = std::make_shared<UI::uGUIManager::UIManager>();
    App::SetUIManager(ui);
    StartWithoutFlow();
    EXPECT_EQ(App::UIManager(), ui);
}

TEST_F(AppTest, FocusAndPauseBecomeMessagesOnceTheBusExists) {
    AppMessagesListener listener;
    Engine::Application::RaiseFocus(false);  // before the start-up: nothing to send to
    StartWithoutFlow();
    App::MessageBus()->Subscribe(&listener);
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
    EXPECT_TRUE(flowToken == app->DestroyCancellationToken());
    EXPECT_FALSE(flowToken == App::AppCancelationToken());
    EXPECT_EQ(App::MessageBus(), nullptr);
    EXPECT_NO_THROW(Engine::Application::RaiseFocus(false));
    EXPECT_EQ(Created(events), AppServiceRows::Names());
}

TEST_F(AppTest, CancellingTheLifetimeTokenAfterTheThirdServiceEndsTheStartUpQuietly) {
    UseFlowFactory();
    auto release = std::make_shared<bool>(false);
    rows->SetHook([release](const std::string& name) -> Tasks::Task<void> {
        if (name != "log") co_return;
        auto released = Tasks::WaitUntil([release] { return *release; });
        co_await released;
    });
    Frames(2);  // the third creation is under way
    ASSERT_EQ(Created(events), (std::vector<std::string>{"analytics", "localization", "log"}));
    Engine::Application::Quit();  // the quit hook cancels the app-lifetime token
    *release = true;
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
    Engine::Object::DestroyImmediate(app->GetGameObject());
    *release = true;
    Frames(3);
    EXPECT_EQ(*events,
              (std::vector<std::string>{"create analytics", "create localization", "create log",
                                        "dispose analytics", "dispose localization", "dispose log"}));
    EXPECT_EQ(flowsMade, 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, AFailingServiceCreationEndsTheStartUpAndIsReported) {
    UseFlowFactory();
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
    App::SetGraphicsManager(std::make_shared<GraphicsManagerDouble>(events, "graphics"));
    App::MainThreadActionExecutor()->Add("queued", [this] { events->push_back("action"); });
    std::thread other([this] {
        App::MainThreadActionExecutor()->Add("from thread", [this] { events->push_back("thread action"); });
    });
    other.join();
    runtime->Step(0.25f);
    EXPECT_EQ(*events, (std::vector<std::string>{"refresh 0.250000", "action", "thread action", "gui"}));
    Engine::Time::SetTimeScale(2.0f);
    events->clear();
    runtime->Step(0.25f);
    EXPECT_EQ(*events, (std::vector<std::string>{"refresh 0.500000", "gui"}));
    App::SetGraphicsManager(nullptr);
    events->clear();
    runtime->Step(0.25f);
    EXPECT_TRUE(events->empty()) << "no graphics manager: nothing forwarded";
}

TEST_F(AppTest, DisposeTearsEverythingDownOnceInOrder) {
    StartWithoutFlow();
    App::SetNetworkManager(std::make_shared<NetworkManagerDouble>(events, "network"));
    App::SetGraphicsManager(std::make_shared<GraphicsManagerDouble>(events, "graphics"));
    Gameplay::GameplayFlow::GameplayServices::Initialize(Tasks::CancellationToken::None());
    Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<Services::Logger::ILogManager>(
        std::make_shared<LogManagerDouble>(events, "gameplay service"));
    Services::Wallets::WalletConnection::SetShutdownHandler([this] { events->push_back("wallet shutdown"); });
    auto onDestroy = app->OnAppDestroy.Subscribe([this] { events->push_back("app destroy"); });
    auto cancelled = App::AppCancelationToken().Register([this] { events->push_back("lifetime cancelled"); });
    App::MainThreadActionExecutor()->Add("never", [this] { events->push_back("queued action ran"); });
    events->clear();

    app->Dispose();
    app->Dispose();
    const std::vector<std::string> expected{"app destroy",       "dispose gameplay service",
                                            "dispose analytics", "dispose localization",
                                            "dispose log",       "dispose image",
                                            "dispose wallet",    "dispose authentication",
                                            "dispose network",   "dispose graphics",
                                            "wallet shutdown",   "lifetime cancelled"};
    EXPECT_EQ(*events, expected);
    EXPECT_TRUE(app->IsDisposed());
    EXPECT_EQ(App::NetworkManager(), nullptr);
    EXPECT_EQ(App::GraphicsManager(), nullptr);
    EXPECT_EQ(Gameplay::GameplayFlow::GameplayServices::Instance(), nullptr);
    EXPECT_EQ(App::MainThreadActionExecutor(), nullptr);
    EXPECT_NE(App::MessageBus(), nullptr);  // the other managers stay
    EXPECT_TRUE(App::AppCancelationToken().IsCancellationRequested());

    Engine::Object::DestroyImmediate(app->GetGameObject());  // the destruction hook disposes again: nothing
    Frames(1);
    EXPECT_EQ(*events, expected);
}

TEST_F(AppTest, AnActionThatTearsTheAppDownEndsTheRefreshAndDiscardsTheRest) {
    StartWithoutFlow();
    App::MainThreadActionExecutor()->Add("teardown", [this] {
        events->push_back("teardown");
        Engine::Object::DestroyImmediate(app->GetGameObject());
    });
    App::MainThreadActionExecutor()->Add("after", [this] { events->push_back("after"); });
    Frames(1);
    ASSERT_FALSE(events->empty());
    EXPECT_EQ(events->front(), "teardown");
    EXPECT_EQ(std::count(events->begin(), events->end(), "after"), 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(AppTest, DestroyingTheComponentDisposesIt) {
    StartWithoutFlow();
    Engine::Object::DestroyImmediate(app->GetGameObject());
    EXPECT_EQ(Created(events).size(), 0u);
    EXPECT_EQ(events->size(), 6u);  // the six services were disposed
    EXPECT_EQ(events->front(), "dispose analytics");
}

TEST_F(AppTest, QuittingSendsTheQuitMessageReleasesSubMeshesAndCancelsTheToken) {
    StartWithoutFlow();
    auto* sub = Engine::GameObject::Create("Sub 1", app->GetTransform());
    sub->AddComponent<Core::UI::TextSubMeshUI>();
    auto* hidden = Engine::GameObject::Create("Sub 2", sub->GetTransform());
    hidden->AddComponent<Core::UI::TextSubMeshUI>();
    hidden->SetActive(false);
    const Engine::Ref<Engine::GameObject> subRef(sub), hiddenRef(hidden);

    AppMessagesListener listener;
    bool subMeshesAliveAtQuitMessage = false;
    listener.onQuit = [&] { subMeshesAliveAtQuitMessage = subRef && hiddenRef; };
    App::MessageBus()->Subscribe(&listener);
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
    EXPECT_EQ(App::Instance(), nullptr);
    EXPECT_EQ(App::GlobalConfig(), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "[Singleton] Instance 'Core.App' already destroyed on application quit."));
    App::MessageBus()->Unsubscribe(&listener);
}

TEST_F(AppTest, TheStartUpResetClearsTheInstanceAndTheManagers) {
    StartWithoutFlow();
    Engine::Application::Quit();
    ASSERT_FALSE(App::CaptureExceptions());
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_TRUE(App::CaptureExceptions());
    EXPECT_FALSE(App::ApplicationIsQuitting());
    EXPECT_EQ(App::MessageBus(), nullptr);
    EXPECT_FALSE(app->IsDisposed());
    EXPECT_EQ(app->Services(), nullptr);
    EXPECT_FALSE(App::AppCancelationToken().CanBeCanceled());
}

TEST(AppSingletonTest, FirstUseWithoutAnAppCreatesTheNamedObject) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    Core::Patterns::SingletonCrossScene<App>::ResetSharedState();
    {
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
