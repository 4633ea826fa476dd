/*
 * Tests the registry that maps an interface type to a shared service object, and the ways it
 * disposes what it holds. The service doubles write "dispose" and their name to a shared event
 * list, which lets the tests check the order of disposal, while a capturing sink shows the errors
 * the locator logs. Lookups are covered for registered, missing and null services. The disposal
 * tests cover both directions, repeated calls, a replaced service, one object under two types and
 * a service that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/CapturingLogSink.h"

namespace CoreTests {
namespace {

using Core::Patterns::ServiceLocator;

class ServiceLocatorTest : public ::testing::Test {
protected:
    // The doubles get this same list, so their entries form one sequence across all services.
    EventLog events = MakeEventLog();
    Engine::CapturingLogSink log;
    // Declared last and therefore destroyed first, while the log sink still exists.
    ServiceLocator locator;
};

TEST_F(ServiceLocatorTest, GetServiceReturnsTheServiceRegisteredUnderItsInterface) {
    auto analytics = std::make_shared<AnalyticDouble>(events, "analytics");
    auto wallet = std::make_shared<WalletManagerDouble>(events, "wallet");
    locator.Register<Services::Analytics::IAnalyticManager>(analytics);
    locator.Register<Services::Wallets::IWalletManager>(wallet);

    // Comparing shared pointers compares addresses, so the very object that was registered must
    // come back.
    EXPECT_EQ(locator.GetService<Services::Analytics::IAnalyticManager>(), analytics);
    EXPECT_EQ(locator.GetService<Services::Wallets::IWalletManager>(), wallet);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ServiceLocatorTest, GetServiceOfAnUnregisteredTypeThrowsNamingTheType) {
    locator.Register<Services::Analytics::IAnalyticManager>(std::make_shared<AnalyticDouble>(events, "a"));
    // The exception is caught by hand because its text is checked too. FAIL leaves the test at
    // once if nothing is thrown.
    try {
        (void)locator.GetService<Services::Logger::ILogManager>();
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The given key 'Services.Logger.ILogManager' was not present in the dictionary.");
    }
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ServiceLocatorTest, TryGetServiceGivesTheServiceOrNullWithoutFailing) {
    auto analytics = std::make_shared<AnalyticDouble>(events, "analytics");
    locator.Register<Services::Analytics::IAnalyticManager>(analytics);
    EXPECT_EQ(locator.TryGetService<Services::Analytics::IAnalyticManager>(), analytics);
    // A missing type gives null here, where GetService would throw.
    EXPECT_EQ(locator.TryGetService<Services::Logger::ILogManager>(), nullptr);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ServiceLocatorTest, AnEntryRegisteredWithoutAnObjectYieldsNull) {
    locator.Register<Services::Logger::ILogManager>(nullptr);
    // The key exists although its object is null, so the lookup returns null and does not throw.
    // Dispose has to pass over such an entry.
    EXPECT_EQ(locator.GetService<Services::Logger::ILogManager>(), nullptr);
    locator.Dispose();
    EXPECT_TRUE(events->empty());
}

TEST_F(ServiceLocatorTest, RegisteringTwiceLogsDisposesTheFirstAndKeepsItsPlace) {
    auto first = std::make_shared<AnalyticDouble>(events, "first");
    auto second = std::make_shared<AnalyticDouble>(events, "second");
    locator.Register<Services::Analytics::IAnalyticManager>(first);
    locator.Register<Services::Logger::ILogManager>(std::make_shared<LogManagerDouble>(events, "log"));
    // The replacement happens during this call: the error is logged, the first object is disposed
    // and the second takes over its position.
    locator.Register<Services::Analytics::IAnalyticManager>(second);

    EXPECT_EQ(
        log.Lines(Engine::LogType::Error),
        std::vector<std::string>{"[ServiceLocator Register] there is more than 1 service t: "
                                 "Services.Analytics.IAnalyticManager instance: CoreTests.AnalyticDouble"});
    EXPECT_EQ(first->disposeCount, 1);
    EXPECT_EQ(second->disposeCount, 0);
    EXPECT_EQ(locator.GetService<Services::Analytics::IAnalyticManager>(), second);

    // The list already holds "dispose first" from the replacement. Clearing it leaves only what
    // Dispose adds, where "second" precedes "log" although it was registered after it.
    events->clear();
    locator.Dispose();
    EXPECT_EQ(*events, (std::vector<std::string>{"dispose second", "dispose log"}));
}

TEST_F(ServiceLocatorTest, DisposeFollowsTheRegistrationOrderAndEmptiesTheRegistry) {
    locator.Register<Services::Analytics::IAnalyticManager>(
        std::make_shared<AnalyticDouble>(events, "analytics"));
    locator.Register<Services::Localization::ILocalizationService>(
        std::make_shared<LocalizationDouble>(events, "localization"));
    locator.Register<Services::Logger::ILogManager>(std::make_shared<LogManagerDouble>(events, "log"));
    locator.Register<Meta::ImageManager::IImageManager>(
        std::make_shared<ImageManagerDouble>(events, "image"));
    locator.Register<Services::Wallets::IWalletManager>(
        std::make_shared<WalletManagerDouble>(events, "wallet"));
    locator.Register<Meta::Authentication::IAuthenticationManager>(
        std::make_shared<AuthenticationDouble>(events, "authentication"));

    locator.Dispose();
    EXPECT_EQ(*events,
              (std::vector<std::string>{"dispose analytics", "dispose localization", "dispose log",
                                        "dispose image", "dispose wallet", "dispose authentication"}));
    EXPECT_EQ(locator.Count(), 0u);
    // After disposal the types count as unregistered, so a lookup throws and does not hand out a
    // disposed service.
    EXPECT_THROW((void)locator.GetService<Services::Analytics::IAnalyticManager>(), std::out_of_range);

    events->clear();
    // The registry is empty by now, so a second call disposes nothing again.
    locator.Dispose();
    EXPECT_TRUE(events->empty());
}

TEST_F(ServiceLocatorTest, DisposeInReverseOrderDisposesTheLastFirstAndAnObjectUnderTwoTypesOnce) {
    auto analytics = std::make_shared<AnalyticDouble>(events, "analytics");
    auto broken = std::make_shared<LocalizationDouble>(events, "localization");
    // The double still adds its event before it throws, which is why "dispose localization"
    // appears in the expected list.
    broken->throwOnDispose = true;
    auto logManager = std::make_shared<LogManagerDouble>(events, "log");
    locator.Register<Services::Analytics::IAnalyticManager>(analytics);
    locator.Register<Services::Logger::ILogManager>(logManager);
    // Four registrations now hold three objects. Going backwards, the log manager is disposed at
    // this entry and passed over at the earlier one, so "dispose log" appears once.
    locator.Register<Core::IDisposable>(logManager);  // the same object under a second type
    locator.Register<Services::Localization::ILocalizationService>(broken);

    EXPECT_NO_THROW(locator.DisposeInReverseOrder());
    EXPECT_EQ(*events,
              (std::vector<std::string>{"dispose localization", "dispose log", "dispose analytics"}));
    // The single error comes from the throwing localization service; it was first in line, and the
    // other two were still disposed.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(locator.Count(), 0u);
    events->clear();
    locator.DisposeInReverseOrder();
    EXPECT_TRUE(events->empty());
}

TEST_F(ServiceLocatorTest, AThrowingDisposeIsLoggedAndTheOthersAreStillDisposed) {
    auto analytics = std::make_shared<AnalyticDouble>(events, "analytics");
    auto broken = std::make_shared<LocalizationDouble>(events, "localization");
    broken->throwOnDispose = true;
    auto logManager = std::make_shared<LogManagerDouble>(events, "log");
    locator.Register<Services::Analytics::IAnalyticManager>(analytics);
    // The throwing service sits in the middle, so the log manager after it shows that the loop
    // goes on.
    locator.Register<Services::Localization::ILocalizationService>(broken);
    locator.Register<Services::Logger::ILogManager>(logManager);

    EXPECT_NO_THROW(locator.Dispose());
    EXPECT_EQ(*events,
              (std::vector<std::string>{"dispose analytics", "dispose localization", "dispose log"}));
    // This must stop the test on failure, since the next line takes the front of the list, which
    // is undefined for an empty one.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    const auto line = log.Lines(Engine::LogType::Error).front();
    // Only the start of the line is compared: the service type, the exception text and the
    // newline. Whatever follows is free to vary.
    EXPECT_EQ(
        line.rfind("[ServiceLocator Dispose] service t: Services.Localization.ILocalizationService catch "
                   "exception localization dispose failed\n",
                   0),
        0u)
        << line;
    EXPECT_EQ(locator.Count(), 0u);

    // The entry of the throwing service was removed with the rest, so this call does not try it
    // again and each count stays at 1.
    locator.Dispose();
    EXPECT_EQ(analytics->disposeCount, 1);
    EXPECT_EQ(broken->disposeCount, 1);
    EXPECT_EQ(logManager->disposeCount, 1);
}

TEST_F(ServiceLocatorTest, DisposeOfAnEmptyLocatorDoesNothing) {
    EXPECT_NO_THROW(locator.Dispose());
    EXPECT_EQ(log.Count(), 0u);
}

}  // namespace
}  // namespace CoreTests
