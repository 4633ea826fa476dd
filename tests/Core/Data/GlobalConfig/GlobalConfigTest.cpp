/*
 * Checks how GlobalConfig looks up a module config by type, and that a module config opens its
 * documentation address in the system browser. The lookups use empty config classes, one derived
 * from another, so only list order and inheritance decide the result. The browser is replaced by a
 * static record of opened addresses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/SystemBrowser.h"

namespace CoreTests {
namespace {

using Core::Data::GlobalConfig::GlobalConfig;
using Core::Data::GlobalConfig::ModuleConfig;

class AccountConfig : public ModuleConfig {};
class ShopConfig : public ModuleConfig {};
class LimitedShopConfig final : public ShopConfig {};
class MapConfig final : public ModuleConfig {};

TEST(GlobalConfigTest, GetConfigOfTypeGivesTheFirstInListOrderThatIsOrDerivesFromT) {
    GlobalConfig config;
    auto account = std::make_shared<AccountConfig>();
    auto limited = std::make_shared<LimitedShopConfig>();
    auto shop = std::make_shared<ShopConfig>();
    // The derived config stands before its base, so a lookup of ShopConfig must return it and not
    // go on to the exact type.
    config.SetModuleConfigs({account, limited, shop});

    EXPECT_EQ(config.GetConfigOfType<ShopConfig>(), limited);
    EXPECT_EQ(config.GetConfigOfType<LimitedShopConfig>(), limited);
    EXPECT_EQ(config.GetConfigOfType<AccountConfig>(), account);
    EXPECT_EQ(config.GetConfigOfType<ModuleConfig>(), account);
    EXPECT_EQ(config.GetConfigOfType<MapConfig>(), nullptr);

    // Nothing is cached: a changed list is seen at once.
    config.SetModuleConfigs({shop});
    EXPECT_EQ(config.GetConfigOfType<ShopConfig>(), shop);
    EXPECT_EQ(config.GetConfigOfType<AccountConfig>(), nullptr);
}

TEST(GlobalConfigTest, OpenUrlOpensTheModuleDocumentationInTheSystemBrowser) {
    // The record is static: cleared first to drop earlier entries, and again at the end to leave
    // none behind.
    Engine::SystemBrowser::Reset();
    AccountConfig config;
    config.SetUrl("https://docs.example/account");
    config.OpenURL();
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(), std::vector<std::string>{"https://docs.example/account"});
    Engine::SystemBrowser::Reset();
}

}  // namespace
}  // namespace CoreTests
