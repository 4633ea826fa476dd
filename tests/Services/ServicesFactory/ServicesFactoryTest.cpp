/*
 * Tests the factory's table through probe services whose initialisation the test can observe and
 * control. The ways of registering a row differ in what happens between construction and the
 * completion of Create: nothing, a synchronous Initialize, an awaited one with or without the
 * token, or one that is started and left running. A gate shared through a static lets a test hold
 * an initialisation open and then let it succeed or fail. The later tests check the rows of the
 * application's own services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Patterns/Factory/Generic/IFactory.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Services/Analytics/AnalyticDoubles.h"
#include "Services/Analytics/AnalyticManager.h"
#include "Services/Logger/LogManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Tasks/TaskCompletionSource.h"

namespace CoreTests {

// A service interface of the test's own, served through the factory's table in each kind of row.
class IProbeService : public Core::IDisposable {
public:
    // Counts the Initialize calls, so a test can tell a service that was only constructed (0) from
    // an initialised one (1).
    virtual int Initializations() const = 0;
};

class ProbeService : public IProbeService {
public:
    void Dispose() override {}
    int Initializations() const override { return initializations; }

    void Initialize() { ++initializations; }
    int initializations = 0;
};

// Its Initialize returns an awaitable that completes when the test says so (or fails).
class AwaitedProbeService final : public IProbeService {
public:
    void Dispose() override {}
    int Initializations() const override { return initializations; }

    // Counts the call and opens a fresh gate before it suspends, so both can be seen while the
    // initialisation is still pending. A true result lets it finish; false makes it throw, and the
    // task then carries that exception.
    Tasks::Task<void> Initialize() {
        ++initializations;
        Gate() = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        // The local copy keeps the completion source alive while this coroutine waits on it, even
        // if the static is reset or replaced meanwhile.
        auto gate = Gate();
        const bool ok = co_await gate->Task();
        if (!ok) throw std::runtime_error("initialisation failed");
    }
    Tasks::Task<void> Initialize(Tasks::CancellationToken token) {
        // Stored before the wait, so the token is recorded even if the initialisation fails later.
        receivedToken = token;
        co_await Initialize();
    }

    // Static because the instance is made inside the factory and, with an awaited row, reaches the
    // test only after initialisation. There is a single slot: a second Initialize replaces the
    // gate, and the earlier one can no longer be reached from here.
    static std::shared_ptr<Tasks::TaskCompletionSource<bool>>& Gate() {
        static std::shared_ptr<Tasks::TaskCompletionSource<bool>> gate;
        return gate;
    }

    int initializations = 0;
    Tasks::CancellationToken receivedToken;
};

namespace {

using Meta::ServicesFactory;

class ServicesFactoryTest : public EngineFixture {
protected:
    void TearDown() override {
        // Rows are static, so one left behind would still be there for the next test, and the test
        // that expects no row for this interface would depend on the order of the run.
        ServicesFactory::RemoveCreation<IProbeService>();
        AwaitedProbeService::Gate().reset();
        EngineFixture::TearDown();
    }

    template <class T>
    Tasks::Task<std::shared_ptr<T>> Create(Tasks::CancellationToken token = {}) {
        // Goes through the interface type, so the tests take the same route as code that knows
        // only IFactory.
        Core::Patterns::Factory::Generic::IFactory& asInterface = factory;
        return asInterface.Create<T>(std::move(token));
    }

    ServicesFactory factory;
};

TEST_F(ServicesFactoryTest, AnInterfaceWithoutARowFailsWithItsFullName) {
    auto task = Create<IProbeService>();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        // The name includes the namespace and joins the parts with a dot, not with the C++ double
        // colon.
        EXPECT_EQ(std::string(e.what()), "Unknown type of service CoreTests.IProbeService");
    }
}

TEST_F(ServicesFactoryTest, OnlyTheExactInterfaceMatchesNotItsClassOrBase) {
    // The registered interface sits between the two types asked for: the class derives from it,
    // and it derives from IDisposable. Neither relation counts as a match.
    ServicesFactory::SetConstructed<IProbeService, ProbeService>();
    auto byClass = Create<ProbeService>();
    auto byBase = Create<Core::IDisposable>();
    ASSERT_TRUE(byClass.IsFaulted());
    ASSERT_TRUE(byBase.IsFaulted());
    EXPECT_THROW(byClass.Result(), std::runtime_error);
    try {
        byBase.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown type of service Core.IDisposable");
    }
    EXPECT_TRUE(Create<IProbeService>().Result() != nullptr);
}

TEST_F(ServicesFactoryTest, EveryCallMakesANewInstanceAndConstructedRowsAreNotInitialised) {
    ServicesFactory::SetConstructed<IProbeService, ProbeService>();
    auto first = Create<IProbeService>().Result();
    auto second = Create<IProbeService>().Result();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Such a row leaves Initialize to whoever asked for the service.
    EXPECT_EQ(first->Initializations(), 0);
}

TEST_F(ServicesFactoryTest, ASyncRowIsInitialisedBeforeCreateCompletes) {
    ServicesFactory::SetInitializedSync<IProbeService, ProbeService>();
    auto task = Create<IProbeService>();
    // Completed on return, with no step or gate in between, so the caller gets a service that has
    // already been initialised once.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Initializations(), 1);
}

TEST_F(ServicesFactoryTest, AnAwaitedRowCompletesOnlyWhenItsInitialisationHas) {
    ServicesFactory::SetInitializedAwaited<IProbeService, AwaitedProbeService>();
    auto task = Create<IProbeService>();
    EXPECT_FALSE(task.IsCompleted());
    // The waiting coroutines resume inside this call, which is why the next line can expect
    // completion without further steps.
    AwaitedProbeService::Gate()->TrySetResult(true);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Initializations(), 1);
}

TEST_F(ServicesFactoryTest, AnAwaitedRowFailsWithItsInitialisationFailure) {
    ServicesFactory::SetInitializedAwaited<IProbeService, AwaitedProbeService>();
    auto task = Create<IProbeService>();
    // False makes the probe's Initialize throw. Here that exception belongs to the caller, unlike
    // with a started row, where it ends up in the log.
    AwaitedProbeService::Gate()->TrySetResult(false);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(ServicesFactoryTest, ARowWithTokenHandsTheCreateTokenToInitialize) {
    ServicesFactory::SetInitializedAwaitedWithToken<IProbeService, AwaitedProbeService>();
    Tasks::CancellationTokenSource source;
    auto task = Create<IProbeService>(source.Token());
    // Cancelled while the initialisation is still waiting. The creation completes all the same,
    // because reacting to the token is left to the service that received it.
    source.Cancel();  // the factory itself does not look at the token
    AwaitedProbeService::Gate()->TrySetResult(true);
    ASSERT_TRUE(task.IsCompleted());
    auto product = std::dynamic_pointer_cast<AwaitedProbeService>(task.Result());
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->receivedToken == source.Token());
}

TEST_F(ServicesFactoryTest, AStartedRowDoesNotWaitAndItsFailureNeverReachesTheCaller) {
    ServicesFactory::SetInitializeStarted<IProbeService, AwaitedProbeService>();
    auto task = Create<IProbeService>();
    // The gate is still closed at this point. The count is nevertheless 1, because the probe
    // counts before it suspends.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Initializations(), 1);
    // The caller already has the service, so this late failure cannot change the finished task; an
    // error in the log is its only trace.
    AwaitedProbeService::Gate()->TrySetResult(false);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "initialisation failed"));
}

TEST_F(ServicesFactoryTest, TheSixAppServicesComeFromTheirRows) {
    auto events = MakeEventLog();
    AppServiceRows rows(events);
    EXPECT_NE(Create<Services::Analytics::IAnalyticManager>().Result(), nullptr);
    EXPECT_NE(Create<Services::Localization::ILocalizationService>().Result(), nullptr);
    EXPECT_NE(Create<Services::Logger::ILogManager>().Result(), nullptr);
    EXPECT_NE(Create<Meta::ImageManager::IImageManager>().Result(), nullptr);
    EXPECT_NE(Create<Services::Wallets::IWalletManager>().Result(), nullptr);
    EXPECT_NE(Create<Meta::Authentication::IAuthenticationManager>().Result(), nullptr);
    // Six creations must leave six entries, so a row that did not go through the doubles would be
    // missed here.
    EXPECT_EQ(events->size(), 6u);
}

TEST_F(ServicesFactoryTest, TheAnalyticsRowBindsOneSinkOverTheInstalledOutsideService) {
    auto backend = std::make_shared<AnalyticsTest::FirebaseBackendDouble>();
    Services::Analytics::Services::FirebaseService::InstallFirebaseBackend(backend);
    auto manager = Create<Services::Analytics::IAnalyticManager>().Result();
    // Withdrawn right after creation. The event still reaches this backend later, which shows that
    // the manager holds on to the one that was installed when it was made.
    Services::Analytics::Services::FirebaseService::InstallFirebaseBackend(nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<Services::Analytics::AnalyticManager>(manager), nullptr);
    // Fired before InitializeAsync, so it has to be kept. The check after the start expects it
    // exactly once, neither lost nor repeated.
    manager->FireEvent(Services::Analytics::AnalyticEventId::AppLaunch);
    EXPECT_TRUE(backend->logged.empty()) << "held until the sink is ready";
    auto start = manager->InitializeAsync({});
    manager->SetUserId("5");
    EXPECT_EQ(backend->LoggedNames(), std::vector<std::string>{"app_launch"});
    EXPECT_EQ(backend->userIds, std::vector<std::string>{"5"});
    manager->Dispose();
}

TEST_F(ServicesFactoryTest, TheLogRowMakesALogManagerThatCapturesAtOnce) {
    auto product = Create<Services::Logger::ILogManager>().Result();
    ASSERT_NE(std::dynamic_pointer_cast<Services::Logger::LogManager>(product), nullptr);
    // Nothing was called on the product before this line, so the capture must begin with the
    // creation itself.
    Engine::Debug::LogWarning("logged after creation");
    EXPECT_NE(product->Log().find("Warning: logged after creation"), std::string::npos);
    product->Dispose();
}

TEST_F(ServicesFactoryTest, TheImageManagerRowMakesANewImageManagerEachTime) {
    // Makes sure the default row is tested, whatever was registered before.
    ServicesFactory::RestoreDefaultRows();
    auto first = Create<Meta::ImageManager::IImageManager>().Result();
    auto second = Create<Meta::ImageManager::IImageManager>().Result();
    EXPECT_NE(std::dynamic_pointer_cast<Meta::ImageManager::ImageManager>(first), nullptr);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace CoreTests
