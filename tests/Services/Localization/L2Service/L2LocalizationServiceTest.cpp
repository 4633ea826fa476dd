/*
 * Checks how the localisation service chooses, applies, stores and reports a language. Initialize
 * takes the offered languages from the gameplay module configuration or, when that names none,
 * from the language package. SetLanguage weighs the request against that list and the device
 * language, switches LocalizationManager, saves the choice through AccountPrefsManager and, once a
 * player id is set, tells the network manager. Much of this state is static, so the fixture resets
 * it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Services/Localization/L2Service/L2LocalizationService.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Support/TempDir.h"

namespace CoreTests {
namespace {

using Engine::LocalizationManager;
using Engine::SystemLanguage;
using Meta::AccountManager::AccountPrefsManager;
using Services::Localization::L2LocalizationService;

// A package with English, Russian, Spanish and a disabled German; an App holding a global configuration
// with a gameplay module configuration; a preferences store of the test's own.
class L2LocalizationServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before anything touches a preference, so that reads and writes go to the file in the
        // temporary directory.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        // Sources are held statically; clearing them first leaves only the package built below.
        LocalizationManager::Reset();
        auto source = std::make_shared<Engine::LanguageSource>();
        source->languages = {{"English", "en", true},
                             {"Russian", "ru", true},
                             {"German", "de", false},
                             {"Spanish", "es", true}};
        // The first term has no Spanish text and the second exists in English alone, which lets a
        // lookup miss in one language and succeed in another.
        source->terms["popup/load_config_failed"] = {{"English", "Config failed"}, {"Russian", "Сбой"}};
        source->terms["account/only_english"] = {{"English", "Only here"}};
        LocalizationManager::AddSource(source);
        Engine::SystemInfo::SetLanguage(SystemLanguage::Russian);

        gameplay = std::make_shared<Gameplay::GameplayFlow::GameplayModuleConfig>();
        gameplay->supportedLanguages = {"English", "Russian", "Spanish"};
        // The service looks for its language list in this configuration, so the gameplay module
        // has to be in place before Initialize runs.
        globalConfig->SetModuleConfigs({gameplay});
        app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        app->SetGlobalConfig(globalConfig);
        network = std::make_shared<NetworkManagerDouble>(events, "network");
        Core::App::SetNetworkManager(network);
    }
    void TearDown() override {
        // With the id at 0 nothing is sent to the server. Without this line, a 42 set by one test
        // could make the next one report its choices.
        AccountPrefsManager::SetRivuruvId(0);
        LocalizationManager::Reset();
        Engine::SystemInfo::Reset();
        EngineFixture::TearDown();
        // The directory is a member and is removed only after TearDown, so the store in it is
        // closed here first. The path is cleared afterwards so that no later test points to the
        // removed file.
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }

    // Dropping the task is fine because Initialize ends before it returns, as the first test
    // checks; the caller gets a service that already has its list.
    L2LocalizationService& Initialized() {
        service.Initialize().Forget();
        return service;
    }

    TestSupport::TempDir dir;
    EventLog events = MakeEventLog();
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> globalConfig =
        std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    std::shared_ptr<Gameplay::GameplayFlow::GameplayModuleConfig> gameplay;
    Core::App* app = nullptr;
    std::shared_ptr<NetworkManagerDouble> network;
    // Built together with the fixture, before SetUp has created the App, so it can read the
    // configuration only from Initialize on.
    L2LocalizationService service;
};

TEST_F(L2LocalizationServiceTest, InitializeOffersTheModuleLanguagesOrEveryEnabledOneOfThePackage) {
    auto task = service.Initialize();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(service.SupportedLanguages(), (std::vector<std::string>{"English", "Russian", "Spanish"}));
    EXPECT_TRUE(LocalizationManager::IsInitialized());

    // An empty module list means no restriction, and the enabled languages of the package are
    // offered instead. A second service is used because the first already holds its list; the
    // result is equal but comes by the other path.
    gameplay->supportedLanguages.clear();
    L2LocalizationService second;
    second.Initialize().Forget();
    EXPECT_EQ(second.SupportedLanguages(), (std::vector<std::string>{"English", "Russian", "Spanish"}))
        << "the disabled German is left out";
}

TEST_F(L2LocalizationServiceTest, InitializeWithoutAGameplayModuleConfigurationLogsAndOffersNothing) {
    // The global configuration stays installed but holds no gameplay module. That differs from a
    // module with an empty list, which falls back to the package.
    globalConfig->SetModuleConfigs({});
    auto task = service.Initialize();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(service.SupportedLanguages().empty());
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning is compared, because the message goes on after the line break.
    EXPECT_TRUE(errors[0].starts_with(
        "L2LocalizationService Initialize catch error there is no GameplayModuleConfig\n"))
        << errors[0];
}

TEST_F(L2LocalizationServiceTest, SetLanguageChoosesByTheRules) {
    // An empty request takes the device language if it is offered and English if not: a German
    // device gives English, as German is disabled. A name with a region is matched by its base, so
    // English (United States) applies English but is stored in full. Matching is case-sensitive:
    // english is refused with an error and falls back to the Russian device. German on a Korean
    // device fails both ways and ends at English. A null error means that nothing at all may be
    // logged.
    const struct {
        const char* requested;
        SystemLanguage device;
        const char* applied;
        const char* stored;
        const char* error;
    } cases[] = {
        {"", SystemLanguage::Russian, "Russian", "Russian", nullptr},
        {"", SystemLanguage::German, "English", "English", nullptr},
        {"Spanish", SystemLanguage::Russian, "Spanish", "Spanish", nullptr},
        {"English (United States)", SystemLanguage::Russian, "English", "English (United States)", nullptr},
        {"english", SystemLanguage::Russian, "Russian", "Russian",
         "[L2LocalizationService SetLanguage] not supported language: english"},
        {"German", SystemLanguage::Korean, "English", "English",
         "[L2LocalizationService SetLanguage] not supported language: German"},
    };
    Initialized();
    for (const auto& c : cases) {
        log->Clear();
        Engine::SystemInfo::SetLanguage(c.device);
        // Each row starts from a language other than the expected one, Spanish or, for the Spanish
        // row, English. A SetLanguage that did nothing would otherwise pass.
        LocalizationManager::SetCurrentLanguage("Spanish");
        if (std::string(c.requested) == "Spanish") LocalizationManager::SetCurrentLanguage("English");
        service.SetLanguage(c.requested);
        EXPECT_EQ(service.Language(), c.applied) << c.requested;
        EXPECT_EQ(AccountPrefsManager::PreferredLanguage(), c.stored) << c.requested;
        if (c.error)
            EXPECT_EQ(log->Lines(Engine::LogType::Error), std::vector<std::string>{c.error});
        else
            EXPECT_EQ(log->Count(), 0u) << c.requested;
    }
}

TEST_F(L2LocalizationServiceTest, TheServerHearsOfTheChoiceOnlyAfterLoginAndByTheBaseName) {
    Initialized();
    service.SetLanguage("Spanish");
    EXPECT_TRUE(events->empty()) << "before login nothing is sent";
    EXPECT_EQ(AccountPrefsManager::PreferredLanguage(), "Spanish");

    // A non-zero id counts as logged in. The earlier Spanish choice is not sent afterwards, as the
    // exact list below shows.
    AccountPrefsManager::SetRivuruvId(42);
    service.SetLanguage("English");
    // The server gets the base name Spanish, while the preference keeps the region.
    service.SetLanguage("Spanish (Mexico)");
    EXPECT_EQ(*events, (std::vector<std::string>{"device settings English", "device settings Spanish"}));
    EXPECT_EQ(AccountPrefsManager::PreferredLanguage(), "Spanish (Mexico)");
}

TEST_F(L2LocalizationServiceTest, AFailedServerReportDoesNotReachTheService) {
    Initialized();
    AccountPrefsManager::SetRivuruvId(42);
    // The report fails after the language has been chosen; the failure may end up in the log but
    // must not undo the choice or reach the caller.
    network->failDeviceSettings = true;
    EXPECT_NO_THROW(service.SetLanguage("Russian"));
    EXPECT_EQ(service.Language(), "Russian");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "device settings failed"));
}

TEST_F(L2LocalizationServiceTest, WithNoLanguageOfferedTheCurrentLanguageStaysWithAWarning) {
    // Without the gameplay module Initialize offers nothing, so even the English fallback is not
    // available.
    globalConfig->SetModuleConfigs({});
    service.Initialize().Forget();
    LocalizationManager::SetCurrentLanguage("Russian");
    // Korean is not in the package, so the device language cannot serve as a way out either.
    Engine::SystemInfo::SetLanguage(SystemLanguage::Korean);
    // Drops the error that Initialize has just logged.
    log->Clear();
    // An empty and an unknown request end the same way, which gives two identical warnings.
    for (const char* requested : {"", "Klingon"}) {
        service.SetLanguage(requested);
        EXPECT_EQ(service.Language(), "Russian") << requested;
    }
    EXPECT_EQ(
        log->Lines(Engine::LogType::Warning),
        (std::vector<std::string>{
            "[L2LocalizationService SetLanguage] no language is offered, the current language stays: Russian",
            "[L2LocalizationService SetLanguage] no language is offered, the current language stays: "
            "Russian"}));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("preferredLanguage"), "") << "nothing is stored";
}

TEST_F(L2LocalizationServiceTest, TranslationsComeFromTheCurrentOrTheNamedLanguage) {
    Initialized();
    service.SetLanguage("Russian");
    EXPECT_EQ(service.GetTranslation("popup/load_config_failed"), "Сбой");
    // Naming a language looks the text up there and leaves the current one, Russian, as it is.
    EXPECT_EQ(service.GetTranslation("popup/load_config_failed", "English"), "Config failed");
    // A missing text gives an empty result; there is no fallback to the English one.
    EXPECT_EQ(service.GetTranslation("account/only_english"), std::nullopt) << "no text in Russian";
    EXPECT_EQ(service.GetTranslation("no/such_term"), std::nullopt);
    EXPECT_EQ(service.GetTranslation("no/such_term", "English"), std::nullopt);
    // A miss is an ordinary answer, so none of the lookups may log.
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(L2LocalizationServiceTest, TheFactoryServesTheServiceAlreadyInitialised) {
    // The rows belong to the class and not to one factory, so they are restored before an instance
    // is used.
    Meta::ServicesFactory::RestoreDefaultRows();
    Meta::ServicesFactory factory;
    auto task = static_cast<Core::Patterns::Factory::Generic::IFactory&>(factory)
                    .Create<Services::Localization::ILocalizationService>(Tasks::CancellationToken::None());
    ASSERT_TRUE(task.IsCompleted());
    // The factory hands out the interface; the cast gives null if another implementation was
    // registered.
    auto product = std::dynamic_pointer_cast<L2LocalizationService>(task.Result());
    ASSERT_NE(product, nullptr);
    // The test never calls Initialize, so a filled list shows that the factory did.
    EXPECT_EQ(product->SupportedLanguages(), (std::vector<std::string>{"English", "Russian", "Spanish"}));
}

}  // namespace
}  // namespace CoreTests
