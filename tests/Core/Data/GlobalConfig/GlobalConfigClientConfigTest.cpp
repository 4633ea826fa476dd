/*
 * Checks how a GlobalConfig answers typed reads of client configurations: from a registry of JSON
 * records, from A/B test overrides laid over them, and from a root fetched over the network. The
 * tests build a small configuration root in memory, load it with InitializeStatics and compare
 * single fields whose values differ from source to source, so a number tells where it came from.
 * Memberships are applied after the registry is loaded, because they name tests that the loaded
 * root must contain. The download tests put a network double into the application, start the load
 * as a task and run engine frames until it completes. Two further tests read the real checked-in
 * root instead of a built one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Core/App.h"
#include "Core/Data/BuildData.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/AssetData.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Services/Analytics/AbTestData.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "Tasks/Task.h"

namespace CoreTests {
namespace {

using Core::Data::GlobalConfig::GlobalConfig;
using GameShared::Config::AbGroupConfig;
using GameShared::Config::AbGroupOverrideConfig;
using GameShared::Config::AbTestConfig;
using GameShared::Config::ClientConfig;
using GameShared::Config::SharedConfigRoot;
using GameShared::Static::KeyNotFoundException;
using namespace GameShared::Static::Core;
using ConfigRootFixtures::ConfigRootBuilder;
using Services::Analytics::AbTestData;

// The JSON is stored as plain text and is not parsed here, so a malformed document can enter the
// registry and shows itself at a later step.
ClientConfig Entry(std::string key, std::string json) {
    ClientConfig entry;
    entry.StaticId = std::move(key);
    entry.JsonData = std::move(json);
    return entry;
}

// Each pair is a client configuration key and the JSON that replaces its base document for players
// in this group. A group may override several keys, as group B of quests_test does with quests and
// lair.
AbGroupConfig Group(char16_t letter, std::vector<std::pair<std::string, std::string>> overrides) {
    AbGroupConfig group;
    group.Group = letter;
    group.Weight = 1;
    std::vector<AbGroupOverrideConfig> list;
    for (auto& [key, json] : overrides) {
        AbGroupOverrideConfig o;
        o.ClientConfigId = key;
        o.JsonData = json;
        list.push_back(std::move(o));
    }
    group.OverridesConfigs = std::move(list);
    return group;
}

// The id is what a player's membership refers to, together with a group letter. A disabled test
// stays in the root, so its id is still known although its overrides have no effect.
AbTestConfig Test(std::string id, bool enabled, std::vector<AbGroupConfig> groups) {
    AbTestConfig test;
    test.StaticId = std::move(id);
    test.Enabled = enabled;
    test.Groups = std::move(groups);
    return test;
}

// A configuration root with base client configurations and three A/B tests.
ConfigRootBuilder Root() {
    // The numbers are chosen to be told apart: LevelMax is 10 in the base, 20 from quests_test B,
    // 30 from lair_test A and 99 from the disabled off_test. MaxQuestsToPin is 3 in the base and 5
    // from quests_test A. The "broken" entry and group B's quests override both stop after the
    // colon, which gives one unreadable base document and one unreadable override.
    ConfigRootBuilder builder;
    builder
        .Add(&SharedConfigRoot::ClientConfigs,
             Entry("medic_kit", R"({"IsAvailable": true, "ProductID": "kit"})"))
        .Add(&SharedConfigRoot::ClientConfigs, Entry("quests", R"({"MaxQuestsToPin": 3})"))
        .Add(&SharedConfigRoot::ClientConfigs, Entry("lair", R"({"LevelMax": 10})"))
        .Add(&SharedConfigRoot::ClientConfigs, Entry("broken", R"({"LevelMax": )"))
        .Add(&SharedConfigRoot::ClientConfigs,
             Entry("addressables", R"({"RemoteUrl": "https://server.example/bundles"})"))
        .Add(&SharedConfigRoot::AbTests,
             Test("quests_test", true,
                  {Group(u'A', {{"quests", R"({"MaxQuestsToPin": 5})"}}),
                   Group(u'B', {{"quests", R"({"MaxQuestsToPin": )"}, {"lair", R"({"LevelMax": 20})"}})}))
        .Add(&SharedConfigRoot::AbTests,
             Test("lair_test", true, {Group(u'A', {{"lair", R"({"LevelMax": 30})"}})}))
        .Add(&SharedConfigRoot::AbTests,
             Test("off_test", false, {Group(u'A', {{"lair", R"({"LevelMax": 99})"}})}));
    return builder;
}

// Gives a test its own configuration, already loaded with the base root. Tests that need the state
// before loading create a separate GlobalConfig.
class GlobalConfigClientConfigTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The first Root is the function above and returns the builder; the second is the
        // builder's method that yields the finished SharedConfigRoot.
        config.InitializeStatics(Root().Root());
    }
    GlobalConfig config;
};

TEST_F(GlobalConfigClientConfigTest, ARecordIsReadFromTheRegistryEntryAndEqualOnEveryRead) {
    const auto first = config.ClientConfigMedicKit();
    EXPECT_TRUE(first.IsAvailable);
    EXPECT_EQ(first.ProductID, "kit");
    // The named accessor and the generic read with an explicit key must reach the same record.
    EXPECT_EQ(config.GetClientConfig<MedicKitConfig>("medic_kit").ProductID, "kit");
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3);
    EXPECT_EQ(config.ClientConfigLair().LevelMax, 10);
}

TEST_F(GlobalConfigClientConfigTest, AnUnknownKeyOrAReadBeforeTheStaticDataFailsWithTheKey) {
    try {
        config.ClientConfigWallet();
        // Reached when the read did not throw; without it a read that succeeds would let the test
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'wallet' was not present in the dictionary.");
    }
    // A configuration that was not given any static data has a null registry. Its accessors still
    // report the missing key with the same exception type, so callers need one handler for both
    // situations.
    GlobalConfig empty;
    EXPECT_EQ(empty.StaticConfigs(), nullptr);
    try {
        empty.ClientConfigQuests();
        ADD_FAILURE();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'quests' was not present in the dictionary.");
    }
    // The key exists here, so the failure comes from reading the JSON and not from the lookup. The
    // exception type is left open on purpose of the check: what counts is that the error reaches
    // the caller.
    EXPECT_ANY_THROW(config.GetClientConfig<LairConfig>("broken"))
        << "a broken base document has no fallback";
    // All three failures are reported by exception alone and leave no line in the log.
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(GlobalConfigClientConfigTest, TheOverrideOfThePlayersGroupComesFirst) {
    // A row holds the memberships, the two values then expected and whether an error is logged. In
    // the third row group B's quests text cannot be read, so quests falls back to 3, while its
    // lair override is sound and gives 20. The next two rows hold the same two memberships in
    // opposite order: lair is 30 when lair_test comes last and 20 when quests_test does.
    const struct {
        std::vector<AbTestData> memberships;
        int quests;
        int lair;
        bool overrideError;
    } cases[] = {
        {{}, 3, 10, false},
        {{{"quests_test", u'A'}}, 5, 10, false},
        {{{"quests_test", u'B'}}, 3, 20, true},                       // broken override: base used, logged
        {{{"quests_test", u'B'}, {"lair_test", u'A'}}, 3, 30, true},  // the later membership wins
        {{{"lair_test", u'A'}, {"quests_test", u'B'}}, 3, 20, true},
        {{{"quests_test", u'C'}}, 3, 10, false},  // no such group letter
        {{{"off_test", u'A'}}, 3, 10, false},     // test not enabled
    };
    // The rows share one configuration, so they also show that a new list replaces the former one:
    // lair goes from 20 in the fifth row back to 10 in the sixth.
    for (const auto& c : cases) {
        // Clearing comes before the memberships are set, so the count below covers both that step
        // and the two reads, and nothing from the row before.
        log->Clear();
        config.InitializeAbTestData(c.memberships);
        EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, c.quests);
        EXPECT_EQ(config.ClientConfigLair().LevelMax, c.lair);
        const auto errors = log->Lines(Engine::LogType::Error);
        // One broken override leads to one line, not one for each configuration read.
        EXPECT_EQ(errors.size(), c.overrideError ? 1u : 0u);
        // EXPECT_EQ does not end the test, so the emptiness check keeps errors[0] from being read
        // when the expected line is absent.
        if (c.overrideError && !errors.empty()) {
            // Searching backwards from position 0 can match at the very start or not at all, which
            // makes this a prefix test.
            EXPECT_EQ(errors[0].rfind("Exception while deserializing override config: ", 0), 0u) << errors[0];
            EXPECT_NE(errors[0].find(". Using default config"), std::string::npos) << errors[0];
        }
    }
    // An override is set first, so that the base value read afterwards proves the clearing and not
    // just an untouched state.
    config.InitializeAbTestData({{"quests_test", u'A'}});
    config.InitializeAbTestData({});
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3) << "an empty list clears the overrides";
}

TEST_F(GlobalConfigClientConfigTest, AnUnknownTestStopsTheMembershipsAfterIt) {
    // The list is worked through in order and is not rolled back. The unknown id throws at the
    // second place, when lair_test has already taken effect and quests_test has not been reached.
    // The caller is thus left with part of the memberships in force.
    EXPECT_THROW(config.InitializeAbTestData({{"lair_test", u'A'}, {"no_test", u'A'}, {"quests_test", u'A'}}),
                 KeyNotFoundException);
    EXPECT_EQ(config.ClientConfigLair().LevelMax, 30) << "memberships before it applied";
    // Group A of quests_test would have made this 5.
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3) << "memberships after it not applied";
}

TEST_F(GlobalConfigClientConfigTest, AddressablesComeFromTheBuildWhenItSaysSo) {
    // Before any build data is set, the registry entry is the source.
    EXPECT_EQ(config.ClientConfigAddressables().RemoteUrl, "https://server.example/bundles");
    Core::Data::BuildData build;
    // The flag decides between the two sources. Both hold a different address here, and the
    // registry is not reloaded, so the change of result comes from the build data alone.
    build.useLocalAddressablesConfig = true;
    build.clientConfigAddressables.RemoteUrl = "local://bundles";
    config.SetBuildData(build);
    EXPECT_EQ(config.ClientConfigAddressables().RemoteUrl, "local://bundles");
}

TEST(GlobalConfigAccessorsTest, EachAccessorReadsItsOwnKey) {
    // Pairs a registry key with the accessor that must read it. Key and method name do not always
    // match, as with "health_restore" and ClientConfigRestore or "purchases" and
    // ClientConfigInAppShop, so a new accessor needs its row written out. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const struct {
        const char* key;
        void (*read)(const GlobalConfig&);
    } accessors[] = {
        {"protection_amulets", [](const GlobalConfig& c) { (void)c.ClientConfigProtectionAmulets(); }},
        {"health_restore", [](const GlobalConfig& c) { (void)c.ClientConfigRestore(); }},
        {"health_restore_notify", [](const GlobalConfig& c) { (void)c.ClientConfigHealthRestoreNotify(); }},
        {"impact", [](const GlobalConfig& c) { (void)c.ClientConfigImpact(); }},
        {"unlock_online_conditions", [](const GlobalConfig& c) { (void)c.ClientConfigUnlockOnline(); }},
        {"unlock_rivuruv_sense_conditions",
         [](const GlobalConfig& c) { (void)c.ClientConfigUnlockRivuruvSense(); }},
        {"unlock_quests_button", [](const GlobalConfig& c) { (void)c.ClientConfigUnlockQuestsButton(); }},
        {"pvp_reward_to_display", [](const GlobalConfig& c) { (void)c.ClientConfigPvpRewardToDisplay(); }},
        {"rivuruv_sense", [](const GlobalConfig& c) { (void)c.ClientConfigRivuruvSense(); }},
        {"content_states", [](const GlobalConfig& c) { (void)c.ClientConfigContentStates(); }},
        {"medic_kit", [](const GlobalConfig& c) { (void)c.ClientConfigMedicKit(); }},
        {"notifications", [](const GlobalConfig& c) { (void)c.ClientConfigNotifications(); }},
        {"pvp_chat", [](const GlobalConfig& c) { (void)c.PvpChatConfig(); }},
        {"pve_chat", [](const GlobalConfig& c) { (void)c.PveChatConfig(); }},
        {"dungeon", [](const GlobalConfig& c) { (void)c.DungeonConfig(); }},
        {"checkpoints", [](const GlobalConfig& c) { (void)c.ClientConfigCheckpoints(); }},
        {"skills", [](const GlobalConfig& c) { (void)c.ClientConfigSkills(); }},
        {"quests", [](const GlobalConfig& c) { (void)c.ClientConfigQuests(); }},
        {"vip", [](const GlobalConfig& c) { (void)c.ClientConfigVIP(); }},
        {"purchases", [](const GlobalConfig& c) { (void)c.ClientConfigInAppShop(); }},
        {"wallet", [](const GlobalConfig& c) { (void)c.ClientConfigWallet(); }},
        {"lair", [](const GlobalConfig& c) { (void)c.ClientConfigLair(); }},
        {"addressables", [](const GlobalConfig& c) { (void)c.ClientConfigAddressables(); }},
        {"map", [](const GlobalConfig& c) { (void)c.ClientConfigMap(); }},
        {"urls", [](const GlobalConfig& c) { (void)c.ClientConfigUrls(); }},
        {"dialogs", [](const GlobalConfig& c) { (void)c.ClientConfigDialogs(); }},
        {"offers", [](const GlobalConfig& c) { (void)c.ClientConfigOffers(); }},
        {"arcade_games", [](const GlobalConfig& c) { (void)c.ClientConfigArcadeGames(); }},
        {"equipment", [](const GlobalConfig& c) { (void)c.ClientConfigEquipments(); }},
        {"battle", [](const GlobalConfig& c) { (void)c.ClientConfigBattle(); }},
        {"movement_speed", [](const GlobalConfig& c) { (void)c.ClientConfigMovementSpeed(); }},
        {"daily_checkin", [](const GlobalConfig& c) { (void)c.ClientConfigDailyCheckIn(); }},
    };
    // Loads a registry with a single key and tries every accessor against it. With 32 rows this
    // makes 1024 reads, of which 32 must succeed. An accessor that used a neighbour's key would
    // fail twice: it would throw on its own key and succeed on the other.
    for (const auto& only : accessors) {
        GlobalConfig config;
        // An empty JSON object is enough for the matching record to be read, so absent fields must
        // not be an error for any of these types.
        config.InitializeStatics(
            ConfigRootBuilder().Add(&SharedConfigRoot::ClientConfigs, Entry(only.key, "{}")).Root());
        for (const auto& accessor : accessors) {
            // The conversion to std::string makes this a comparison of text; two const char
            // pointers would be compared by address.
            if (std::string(accessor.key) == only.key)
                EXPECT_NO_THROW(accessor.read(config)) << accessor.key;
            else
                EXPECT_THROW(accessor.read(config), KeyNotFoundException)
                    << accessor.key << " with only " << only.key;
        }
    }
}

// The download double answers with what the test gives it.
class GetSharedConfigRootTest : public GlobalConfigClientConfigTest {
protected:
    // The base SetUp has to run first, since it loads the registry that is remembered here. The
    // double must be installed before a test asks for a download.
    void SetUp() override {
        GlobalConfigClientConfigTest::SetUp();
        Core::App::SetNetworkManager(network);
        previous = config.StaticConfigs();
    }
    // The root is built off the frame loop: frames run until the load has ended.
    static bool Run(Tasks::Task<bool>& task, const std::function<void()>& frame) {
        // Bounds the wait, so a load that does not finish becomes a failed test after 60 seconds
        // and not a hang. The steady clock is unaffected by changes of the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // Frames must keep running while the task is open. The short sleep after each one
            // leaves processor time to the thread that builds the root.
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // ASSERT_TRUE cannot be used here, because it returns without a value and this function
        // returns a bool.
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Starts a download on the fixture's configuration and waits for it. Tests that look at the
    // state between start and end, or that use another GlobalConfig, create the task themselves
    // and call the static overload.
    bool Run() {
        auto task = config.GetSharedConfigRoot();
        return Run(task, [this] { Frames(1); });
    }
    // An absent body and a body that cannot be parsed are different cases, hence the optional.
    static std::shared_ptr<const GameShared::Config::SharedConfigRootResult> Answer(
        bool successful, std::optional<std::vector<std::uint8_t>> body) {
        return std::make_shared<const GameShared::Config::SharedConfigRootResult>(successful, std::move(body),
                                                                                  5);
    }
    std::shared_ptr<NetworkManagerDouble> network =
        std::make_shared<NetworkManagerDouble>(MakeEventLog(), "network");
    // Holding the pointer keeps the first registry alive, so an equal address later means the same
    // object and not a new one placed in reused memory.
    std::shared_ptr<GameShared::Static::Statics> previous;
};

TEST_F(GetSharedConfigRootTest, ADownloadedRootIsLoadedIntoTheRegistryInUse) {
    // The downloaded root contains quests alone, with 8 in place of 3. That makes it visible that
    // the content is replaced as a whole and not merged: medic_kit has to be gone afterwards.
    network->configRoot =
        Answer(true, ConfigRootBuilder()
                         .Add(&SharedConfigRoot::ClientConfigs, Entry("quests", R"({"MaxQuestsToPin": 8})"))
                         .Compressed());
    // Taken before the swap, to be read again after its key has left the registry.
    const auto held = config.StaticConfigs()->Get<ClientConfigStatic>("medic_kit");
    auto task = config.GetSharedConfigRoot();
    // Read after the load has been started but before the test runs a frame for it.
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3) << "the previous tables serve until the swap";
    EXPECT_TRUE(Run(task, [this] { Frames(1); }));
    // The registry object stays the same while its content changes, so code that kept the pointer
    // sees the new tables without asking for it again.
    EXPECT_EQ(config.StaticConfigs(), previous) << "references of records held elsewhere keep resolving";
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 8);
    EXPECT_THROW(config.ClientConfigMedicKit(), KeyNotFoundException);
    EXPECT_EQ(held->StaticId, "medic_kit") << "a record held stays";

    // The first root of a configuration that has none yet.
    GlobalConfig fresh;
    // The double still holds the same answer, but there is no registry to refill here, so the load
    // has to create one.
    auto first = fresh.GetSharedConfigRoot();
    EXPECT_TRUE(Run(first, [this] { Frames(1); }));
    ASSERT_NE(fresh.StaticConfigs(), nullptr);
    EXPECT_EQ(fresh.ClientConfigQuests().MaxQuestsToPin, 8);
}

TEST_F(GetSharedConfigRootTest, AFailedDownloadABrokenRootOrAFailedBuildKeepsThePreviousRegistry) {
    // The three answers fail at successive stages. An unsuccessful reply has no body and is not
    // logged, which the null error stands for. The three bytes arrive but cannot be parsed. The
    // last root parses, yet has the key "quests" twice and fails while the tables are built.
    const struct {
        std::shared_ptr<const GameShared::Config::SharedConfigRootResult> answer;
        const char* error;
    } cases[] = {
        {Answer(false, std::nullopt), nullptr},
        {Answer(true, std::vector<std::uint8_t>{0xC1, 0x00, 0x17}), "Parse shared config error: "},
        {Answer(true, ConfigRootBuilder()
                          .Add(&SharedConfigRoot::ClientConfigs, Entry("quests", "{}"))
                          .Add(&SharedConfigRoot::ClientConfigs, Entry("quests", "{}"))
                          .Compressed()),
         "GlobalConfig GetSharedConfigRoot catch exception "},
    };
    for (const auto& c : cases) {
        log->Clear();
        network->configRoot = c.answer;
        // These failures come back as false and not as an exception, and the old registry keeps
        // answering.
        EXPECT_FALSE(Run());
        EXPECT_EQ(config.StaticConfigs(), previous);
        EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3);
        const auto errors = log->Lines(Engine::LogType::Error);
        if (c.error) {
            // The count is asserted before errors[0] is read.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    // A configuration without a registry still has none after a failure.
    GlobalConfig fresh;
    // The duplicate key gets furthest of the three before failing, so it is the case that could
    // leave a partly built registry behind.
    network->configRoot = cases[2].answer;
    auto task = fresh.GetSharedConfigRoot();
    EXPECT_FALSE(Run(task, [this] { Frames(1); }));
    EXPECT_EQ(fresh.StaticConfigs(), nullptr);
}

TEST_F(GetSharedConfigRootTest, AFailureOfTheDownloadItselfReachesTheCaller) {
    network->configRoot.reset();  // the double throws
    auto task = config.GetSharedConfigRoot();
    // No frame has been run, so the task must have ended during the call itself.
    ASSERT_TRUE(task.IsCompleted());
    // An exception thrown by the download is kept in the task and thrown again by Result. An
    // unsuccessful answer, by contrast, gives false.
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(config.StaticConfigs(), previous);
}

// The checked-in root, as the server sends it.
std::vector<std::uint8_t> CheckedInRoot() {
    // Binary mode keeps the compressed bytes unchanged on platforms that translate line ends. A
    // file that cannot be opened yields an empty vector, which the caller has to check.
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(GetSharedConfigRootTest, QuestsGetTheClientsOwnConditionsAndActions) {
    using GameShared::Static::Location::QuestStatic;
    using GrainInterfaces::QuestActionFactory;
    using GrainInterfaces::QuestConditionFactory;
    const auto bytes = CheckedInRoot();
    ASSERT_FALSE(bytes.empty());
    // The two ways in which a root reaches the registry: through the download, or parsed by the
    // caller and handed over. Both must produce quests with the client's own classes.
    const struct {
        const char* name;
        std::function<void()> load;
    } ways[] = {
        {"downloaded",
         [&] {
             network->configRoot = Answer(true, bytes);
             ASSERT_TRUE(Run());
         }},
        {"given",
         [&] {
             SharedConfigRoot root;
             ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
             config.InitializeStatics(root);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Empties the registry between the ways. Otherwise the quests left by the first would
        // satisfy the checks of the second even if it loaded nothing.
        config.InitializeStatics(SharedConfigRoot{});
        way.load();
        const auto& statics = *config.StaticConfigs();
        // q_crypt_1: kill one enemy, then the coffin is set disabled; q_crypt_2: interact with the coffin.
        const auto kill = statics.Get<QuestStatic>("q_crypt_1");
        // The cast gives null when the condition is of another class, so the assertion below
        // checks the type and also guards the reads after it.
        const auto* killEnemies =
            dynamic_cast<const QuestConditionFactory::KillEnemiesQuestCondition*>(kill->QuestCondition.get());
        ASSERT_NE(killEnemies, nullptr);
        EXPECT_EQ(killEnemies->TargetCount(), 1);
        ASSERT_EQ(kill->CompleteActions.size(), 1u);
        const auto* enable =
            dynamic_cast<const QuestActionFactory::SetActorEnabledAction*>(kill->CompleteActions[0].get());
        ASSERT_NE(enable, nullptr);
        EXPECT_EQ(enable->ActorId, "crypt_coffin_1");
        EXPECT_EQ(enable->EnableStatus, GameShared::Config::EnableStatus::Disabled);
        const auto interact = statics.Get<QuestStatic>("q_crypt_2");
        const auto* withActor = dynamic_cast<const QuestConditionFactory::InteractWithActorQuestCondition*>(
            interact->QuestCondition.get());
        ASSERT_NE(withActor, nullptr);
        EXPECT_EQ(withActor->ActorId, "crypt_coffin_1");
        ASSERT_EQ(interact->CompleteActions.size(), 1u);
        // This action has no fields to compare here, so its type is the whole check.
        EXPECT_NE(dynamic_cast<const QuestActionFactory::CompleteLocationAction*>(
                      interact->CompleteActions[0].get()),
                  nullptr);
    }
}

TEST(UrlsConfigTest, EveryLinkIsFoundByItsExactFieldName) {
    // A name serves as JSON key, as end of the link and as argument to GetAttribute, so two fields
    // swapped anywhere on that path give a wrong link.
    const std::vector<std::string> names{"Blockchain",
                                         "BlockchainWallet",
                                         "PrivacyPolicy",
                                         "PlayToEarnBasics",
                                         "Share",
                                         "TermsOfUse",
                                         "TermsOfUseGooglePlay",
                                         "TermsOfUseAppStore",
                                         "NetworkWeb",
                                         "NetworkTelegram",
                                         "NetworkInstagram",
                                         "NetworkTokTok",
                                         "NetworkYoutube",
                                         "NetworkX",
                                         "NetworkDiscord",
                                         "ThanksTelegram",
                                         "PromoTelegram",
                                         "PromoX",
                                         "PromoDiscord",
                                         "PromoYoutube",
                                         "SubscriptionGooglePlay",
                                         "SubscriptionAppStore",
                                         "TokenCoinmarket",
                                         "TokenCoinGecko",
                                         "TokenBlockchain",
                                         "PromoGateExchange",
                                         "PromoGateExchangeRegistred",
                                         "PromoMexcExchange",
                                         "PromoMexcExchangeRegistred",
                                         "TopUpGateIO",
                                         "TopUpMexc",
                                         "TopUpPancake",
                                         "ZylVipFaq",
                                         "NftStoreBase",
                                         "NftStore",
                                         "RivuruvStoreBase",
                                         "RivuruvStore",
                                         "ContractNft",
                                         "ContractNftEarn",
                                         "ContractZyl",
                                         "BuyNftEarn"};
    // A name dropped from the list by mistake would otherwise just go unchecked.
    ASSERT_EQ(names.size(), 41u);
    std::string json = "{";
    for (const auto& name : names) json += "\"" + name + "\": \"https://rivuruv.example/" + name + "\",";
    // Each name adds a trailing comma; the last one is overwritten with the closing brace. This
    // relies on the list not being empty, since the opening brace would be overwritten instead.
    json.back() = '}';
    GlobalConfig config;
    config.InitializeStatics(
        ConfigRootBuilder().Add(&SharedConfigRoot::ClientConfigs, Entry("urls", json)).Root());
    const auto urls = config.ClientConfigUrls();
    for (const auto& name : names) EXPECT_EQ(urls.GetAttribute(name), "https://rivuruv.example/" + name);
    // The plain field and the lookup by name must agree.
    EXPECT_EQ(urls.PrivacyPolicy, "https://rivuruv.example/PrivacyPolicy");
    // The lookup neither ignores case nor trims blanks, and an unknown name is an exception, not
    // an empty link.
    for (const char* wrong : {"privacypolicy", "PrivacyPolicy ", "Nothing", ""})
        EXPECT_THROW(urls.GetAttribute(wrong), std::out_of_range) << wrong;
}

TEST(GlobalConfigShippedRootTest, TheCheckedInRootGivesEveryClientConfigurationAndItsOverrides) {
    std::ifstream in(Engine::AssetData::PathOf("config/config_root.msgpack.lz4"), std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses around the first argument keep this from being read as the declaration
    // of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SharedConfigRoot root;
    ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 1).TryParseConfig(root));
    GlobalConfig config;
    config.InitializeStatics(root);

    EXPECT_EQ(config.ClientConfigUrls().GetAttribute("PrivacyPolicy"), "https://example.invalid/privacy");
    EXPECT_EQ(config.ClientConfigAddressables().RemoteUrl, "https://cdn.example.invalid/bundles");
    const auto amulets = config.ClientConfigProtectionAmulets();
    ASSERT_EQ(amulets.Amulets.size(), 1u);
    EXPECT_EQ(amulets.Amulets[0].CurrencyId, "sun_amulet");
    EXPECT_EQ(amulets.Unlock.LocationID, "crypt");
    // These three are checked for being present and readable, without fixing their content.
    EXPECT_NO_THROW(config.PveChatConfig());
    EXPECT_NO_THROW(config.ClientConfigOffers());
    EXPECT_NO_THROW(config.ClientConfigDailyCheckIn());

    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3);
    // The override raises the value from 3 to 5. Moving to group A replaces that membership, so
    // the base value must return.
    config.InitializeAbTestData({{"ab_quest_pins", u'B'}});
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 5);
    config.InitializeAbTestData({{"ab_quest_pins", u'A'}});
    EXPECT_EQ(config.ClientConfigQuests().MaxQuestsToPin, 3) << "group A overrides nothing";
}

}  // namespace
}  // namespace CoreTests
