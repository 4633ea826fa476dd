#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Meta/AccountManager/AccountModuleConfig.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::AccountModuleConfig;

std::shared_ptr<AccountModuleConfig> Read(const std::string& text) {
    nlohmann::json doc;
    const auto node = Engine::JsonNode::Parse(text, "account_module.json", doc);
    return std::dynamic_pointer_cast<AccountModuleConfig>(AccountModuleConfig::Read(node));
}

TEST(AccountModuleConfigTest, ReadsTheStartUpAssetsAndTheNetworkConfigurations) {
    const auto config = Read(R"({"assetsCreatedOnLoad": ["Splash", "Music"],
        "currentConfig": {"Ip": "game.example:443", "ProxyIps": ["proxy.example"]},
        "networkConfigs": [{"Ip": "qa.example"}]})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->assetsCreatedOnLoad, (std::vector<std::string>{"Splash", "Music"}));
    EXPECT_EQ(config->currentConfig.Ip, "game.example:443");
    EXPECT_EQ(config->currentConfig.ProxyIps, (std::vector<std::string>{"proxy.example"}));
    ASSERT_EQ(config->networkConfigs.size(), 1u);
    EXPECT_EQ(config->networkConfigs[0].Ip, "qa.example");
    EXPECT_FALSE(config->loginFlowDefinition.has_value());
}

TEST(AccountModuleConfigTest, ACurrentConfigurationWithoutAHostIsRefused) {
    for (const char* text : {R"({"assetsCreatedOnLoad": []})", R"({"currentConfig": {"Ip": ""}})",
                             R"({"currentConfig": {"Ip": 5}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(text), Engine::DataFileError);
    }
}

}  // namespace
}  // namespace MetaTests
