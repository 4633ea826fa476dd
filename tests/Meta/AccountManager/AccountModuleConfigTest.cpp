/*
 * Checks how the account module's JSON becomes an AccountModuleConfig, which fields may be left
 * out and which values are refused with DataFileError. The reading tests pass a literal document
 * through the local Read helper and inspect the object that comes back. The last test skips JSON,
 * fills the public fields directly and asks for the ordered environment list.
 */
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

// The cast gives null when the reader returns nothing or another type, so callers assert on the
// pointer before they use it. doc is declared here so that it stays alive until the node has been
// read.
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
    // Three ways to have no usable host: currentConfig absent, Ip empty, and Ip a number instead
    // of a string.
    for (const char* text : {R"({"assetsCreatedOnLoad": []})", R"({"currentConfig": {"Ip": ""}})",
                             R"({"currentConfig": {"Ip": 5}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(text), Engine::DataFileError);
    }
}

TEST(AccountModuleConfigTest, ReadsTheStorePagesAndTheReferralBaseAddressAndRefusesOnesThatAreNotHttps) {
    struct Case {
        const char* fields;
        bool valid;
        const char* googlePlay;
        const char* appStore;
        const char* referral;
    };
    // The refused rows leave the three expected addresses null, so they must not reach the
    // comparisons below. The row with parentheses needs the j delimiter, because its text contains
    // the two characters that would end a plain raw string.
    const std::vector<Case> cases{
        {"", true, "", "", ""},
        {R"(, "thanksGooglePlay": "https://play.example/details?id=rivuruv",
              "thanksAppStore": "https://apps.example/app/rivuruv", "referralLinkPrefix": "https://rivuruv.example/r/")",
         true, "https://play.example/details?id=rivuruv", "https://apps.example/app/rivuruv",
         "https://rivuruv.example/r/"},
        {R"(, "thanksAppStore": "https://apps.example/app/rivuruv")", true, "",
         "https://apps.example/app/rivuruv", ""},
        {R"(, "thanksGooglePlay": "http://play.example/details")", false},
        {R"(, "thanksAppStore": "apps.example/app")", false},
        {R"(, "referralLinkPrefix": "https://")", false},
        {R"j(, "referralLinkPrefix": "javascript:alert(1)")j", false},
        {R"(, "thanksGooglePlay": 7)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each non-empty fragment brings its own leading comma, so it continues the object after
        // currentConfig; the final brace then closes the document.
        const std::string text = std::string(R"({"currentConfig": {"Ip": "game.example"})") + c.fields + "}";
        if (!c.valid) {
            EXPECT_THROW(Read(text), Engine::DataFileError);
            continue;
        }
        const auto config = Read(text);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->ThanksGooglePlay(), c.googlePlay);
        EXPECT_EQ(config->ThanksAppStore(), c.appStore);
        EXPECT_EQ(config->ReferralLinkPrefix(), c.referral);
    }
}

TEST(AccountModuleConfigTest, TheEnvironmentsKeepTheirConfiguredOrderAndGainTheCurrentOnlyWhenMissing) {
    using Meta::NetworkManager::NetworkConfig;
    struct Case {
        const char* name;
        std::vector<NetworkConfig> listed;
        NetworkConfig current;
        std::vector<std::string> ips;  // of the result, in order
        std::size_t currentIndex;
    };
    // An environment already listed keeps its place: b in a, b, c gives index 1. With only a and c
    // listed, b goes to the end and gets index 2.
    const Case cases[] = {
        {"current listed second", {{"a", {}}, {"b", {"p"}}, {"c", {}}}, {"b", {"p"}}, {"a", "b", "c"}, 1},
        {"current missing is appended", {{"a", {}}, {"c", {}}}, {"b", {}}, {"a", "c", "b"}, 2},
        {"no list", {}, {"b", {}}, {"b"}, 0},
    };
    for (const auto& c : cases) {
        AccountModuleConfig config;
        config.networkConfigs = c.listed;
        config.currentConfig = c.current;
        const auto environments = config.EnvironmentsInModuleOrder();
        std::vector<std::string> ips;
        for (const auto& each : environments.configs) ips.push_back(each.Ip);
        EXPECT_EQ(ips, c.ips) << c.name;
        EXPECT_EQ(environments.current, c.currentIndex) << c.name;
    }
}

}  // namespace
}  // namespace MetaTests
