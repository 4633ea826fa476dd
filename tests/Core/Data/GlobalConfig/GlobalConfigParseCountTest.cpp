/*
 * Counts how often the JSON text of one client config entry is parsed while it is read through
 * differently typed getters of GlobalConfig. The fixture puts a single entry into a config root
 * and builds the statics from it. The test then walks a table of reads in order and compares the
 * entry's running parse count after each one. The rows share one config, so an expected count
 * depends on the rows before it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootBuilder.h"

namespace CoreTests {
namespace {

using Core::Data::GlobalConfig::GlobalConfig;
using GameShared::Config::ClientConfig;
using GameShared::Config::SharedConfigRoot;
using namespace GameShared::Static::Core;

class GlobalConfigParseCountTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClientConfig entry;
        entry.StaticId = "medic_kit";
        // Holds fields of both record types that the test reads, so either reading finds a real
        // value in the same text.
        entry.JsonData = R"({"IsAvailable": true, "ProductID": "kit", "MaxQuestsToPin": 4})";
        ConfigRootFixtures::ConfigRootBuilder builder;
        builder.Add(&SharedConfigRoot::ClientConfigs, entry);
        config.InitializeStatics(builder.Root());
    }
    std::size_t Parses() const {
        return config.StaticConfigs()->Get<ClientConfigStatic>("medic_kit")->ParseCount();
    }
    GlobalConfig config;
};

TEST_F(GlobalConfigParseCountTest, AClientConfigIsParsedOnceUntilItIsReadAsAnotherRecordType) {
    const struct {
        const char* read;
        std::function<void(const GlobalConfig&)> check;
        // Total since SetUp, not the parses of this row alone.
        std::size_t parsesAfter;
    } reads[] = {
        {"medic kit", [](const GlobalConfig& c) { EXPECT_EQ(c.ClientConfigMedicKit().ProductID, "kit"); }, 1},
        {"medic kit again",
         [](const GlobalConfig& c) {
             EXPECT_TRUE(c.GetClientConfig<MedicKitConfig>("medic_kit").IsAvailable);
         },
         1},
        {"medic kit, general reader",
         [](const GlobalConfig& c) {
             EXPECT_EQ(c.GetClientConfigSlow<MedicKitConfig>("medic_kit").ProductID, "kit");
         },
         1},
        {"as quests",
         [](const GlobalConfig& c) {
             EXPECT_EQ(c.GetClientConfig<QuestsConfig>("medic_kit").MaxQuestsToPin, 4);
         },
         2},
        {"as quests again",
         [](const GlobalConfig& c) {
             EXPECT_EQ(c.GetClientConfig<QuestsConfig>("medic_kit").MaxQuestsToPin, 4);
         },
         2},
        {"medic kit after quests",
         [](const GlobalConfig& c) { EXPECT_EQ(c.ClientConfigMedicKit().ProductID, "kit"); }, 3},
    };
    EXPECT_EQ(Parses(), 0u) << "nothing is parsed before the first read";
    // The order of the rows matters. The quests read takes the count from 1 to 2, and the last row
    // takes it to 3 because the earlier medic kit record is not reused once the entry was read as
    // quests.
    for (const auto& r : reads) {
        r.check(config);
        EXPECT_EQ(Parses(), r.parsesAfter) << r.read;
    }
}

}  // namespace
}  // namespace CoreTests
