/*
 * Checks how AccountUtils builds the text shown for a player: the own name or the translated
 * entity name, optionally wrapped in the icon and colour of a VIP subscription. The main fixture
 * starts an App with a localization double and a shop configuration, which the tests replace to
 * provoke missing data. A second fixture starts no App and shows which lookups work without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Services/Wallets/WalletConnection.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "Utils/AccountUtils.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

using Gameplay::Shop::Configs::InAppModuleConfig;
using Gameplay::Shop::Configs::SubscriptionConfig;
using GameShared::User::Data::VipCategory;
using Utils::AccountUtils;
using Utils::ValueChangers::ColorsPreset;

namespace {

// A character's look with just what the display name reads.
class Look final : public Gameplay::Player::ICustomizationInfo {
public:
    // Returns the public field itself, so a value a test sets on `name` is what the code under
    // test reads.
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return entity; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }

    Utils::ObservableVars::Observable<std::string> name{"name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"vip", std::nullopt};
    // Not owned: the tests point it at a local config that must live through the calls. Null means
    // the character has no entity.
    const Gameplay::Customization::ClanEntityConfig* entity = nullptr;
};

// Without a preset the subscription still serves plain text; colours are needed just for a
// coloured one.
std::shared_ptr<const SubscriptionConfig> Subscription(VipCategory category, std::string icon,
                                                       std::shared_ptr<const ColorsPreset> preset = nullptr) {
    auto config = std::make_shared<SubscriptionConfig>();
    config->SetVipCategory(category);
    config->SetTextIcon(std::move(icon));
    config->SetColorsPreset(std::move(preset));
    return config;
}

// A started App (without its flow) whose localization double knows a few terms and whose global
// configuration holds a shop configuration.
class AccountDisplayNameTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Created before the App and released after the engine is torn down, so the rows outlive
        // the objects that use them.
        rows = std::make_unique<CoreTests::AppServiceRows>(CoreTests::MakeEventLog());
        auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        UI::uGUIManager::UICanvasReferences::BuildCanvas(app->GetTransform());
        // Autorun and the global configuration must be set before the frames below, during which
        // the App starts.
        app->SetAutorun(false);
        app->SetGlobalConfig(globalConfig);
        Frames(2);
        localization =
            std::dynamic_pointer_cast<CoreTests::LocalizationDouble>(Core::App::LocalizationService());
        // The next line dereferences the pointer. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_NE(localization, nullptr);
        // The single known term; other keys count as untranslated.
        localization->terms = {{"clan/ghoul_male", "Ghoul"}};

        // "text_color" is deliberately not the first entry, so the lookup has to go by id. Its
        // channels become hex bytes: 1.0 gives FF, 0.5 gives 80, 0.2 gives 33 (51) and alpha 1.0
        // gives FF, hence #FF8033FF in the expected texts.
        auto preset =
            std::make_shared<const ColorsPreset>(std::vector<Utils::ValueChangers::ColorPresetConfig>{
                {"frame", Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)},
                {"text_color", Engine::Color(1.0f, 0.5f, 0.2f, 1.0f)}});
        // Gold appears twice and the first must win: the second has another icon and no preset, so
        // picking it would change the text.
        shop->SetSubscriptionConfigs({
            Subscription(VipCategory::Gold, "vip_gold", preset),
            Subscription(VipCategory::Diamond, "vip_diamond", preset),
            Subscription(VipCategory::Gold, "vip_gold_second"),
        });
        // The global configuration shares this shop object, so a test can later swap the
        // subscriptions on `shop` without registering it again.
        globalConfig->SetModuleConfigs({shop});
    }

    // The wallet handler and the gameplay services are reached through static calls and would
    // outlast this test object, so they are reset before the engine goes down.
    void TearDown() override {
        Services::Wallets::WalletConnection::SetShutdownHandler(nullptr);
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
        rows.reset();
    }

    std::unique_ptr<CoreTests::AppServiceRows> rows;
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> globalConfig =
        std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    std::shared_ptr<InAppModuleConfig> shop = std::make_shared<InAppModuleConfig>();
    std::shared_ptr<CoreTests::LocalizationDouble> localization;
};

}  // namespace

TEST_F(AccountDisplayNameTest, OwnNameFirstThenTheTranslatedEntityName) {
    const Gameplay::Customization::ClanEntityConfig ghoul{"clan/ghoul_male"};
    const Gameplay::Customization::ClanEntityConfig untranslated{"clan/new_entity"};
    struct Case {
        const char* name;
        const Gameplay::Customization::ClanEntityConfig* entity;
        const char* expected;
    };
    // A non-empty name wins even when an entity is present. With an empty name the entity's term
    // is translated; a missing entity or an unknown term gives an empty string, not the raw key.
    const Case cases[] = {
        {"Nosferatu", &ghoul, "Nosferatu"},
        {"", &ghoul, "Ghoul"},
        {"", nullptr, ""},
        {"", &untranslated, ""},
    };
    for (const auto& c : cases) {
        // A fresh look per case, so no name or entity carries over from the one before.
        Look look;
        look.name.SetValue(c.name);
        look.entity = c.entity;
        EXPECT_EQ(AccountUtils::GetLocalizedName(look), c.expected)
            << c.name << " / " << (c.entity ? c.entity->name : "no entity");
    }
}

TEST_F(AccountDisplayNameTest, VipTextCarriesTheIconOfTheFirstSubscriptionOfItsCategory) {
    struct Case {
        std::optional<VipCategory> category;
        bool colored;
        const char* expected;
    };
    // The icon tag is followed by a space and stays outside the colour tag. Without a category the
    // text comes back unchanged, even when colour is requested.
    const Case cases[] = {
        {std::nullopt, true, "Lilith"},
        {VipCategory::Gold, false, "<sprite name=\"vip_gold\"> Lilith"},
        {VipCategory::Gold, true, "<sprite name=\"vip_gold\"> <color=#FF8033FF>Lilith</color>"},
        {VipCategory::Diamond, false, "<sprite name=\"vip_diamond\"> Lilith"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", c.category, c.colored),
                  c.expected)
            << c.expected;
    }

    // The same wrapping starting from a character: the name is empty, so the entity's translation
    // "Ghoul" is what gets the icon and the colour.
    Look look;
    const Gameplay::Customization::ClanEntityConfig ghoul{"clan/ghoul_male"};
    look.entity = &ghoul;
    look.vip.SetValue(VipCategory::Diamond);
    EXPECT_EQ(AccountUtils::GetLocalizedNameWithSubscriptionIcon(look, true),
              "<sprite name=\"vip_diamond\"> <color=#FF8033FF>Ghoul</color>");
    // The category is read at each call: once it is cleared, the same look gives plain text.
    look.vip.SetValue(std::nullopt);
    EXPECT_EQ(AccountUtils::GetLocalizedNameWithSubscriptionIcon(look, true), "Ghoul");
}

// The kinds of missing data differ by exception: out_of_range for a category without subscription,
// runtime_error for a missing colour, logic_error for a missing shop configuration. The order of
// the steps matters, since each change to the configuration stays in force for the checks after
// it.
TEST_F(AccountDisplayNameTest, MissingShopDataFails) {
    // No subscription of the category.
    EXPECT_THROW(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", VipCategory::Platinum, false),
                 std::out_of_range);

    // A coloured text needs the preset's "text_color".
    shop->SetSubscriptionConfigs({Subscription(
        VipCategory::Gold, "vip_gold",
        std::make_shared<const ColorsPreset>(std::vector<Utils::ValueChangers::ColorPresetConfig>{}))});
    // The preset is empty, but it is not consulted as long as no colour is asked for.
    EXPECT_EQ(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", VipCategory::Gold, false),
              "<sprite name=\"vip_gold\"> Lilith");
    // The same call with colour reaches the preset, which logs the missing id before the exception
    // arrives.
    EXPECT_THROW(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", VipCategory::Gold, true),
                 std::runtime_error);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Config with id: 'text_color' not found."));

    // No shop configuration at all.
    globalConfig->SetModuleConfigs({});
    EXPECT_THROW(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", VipCategory::Gold, false),
                 std::logic_error);
    // Without a category nothing is looked up.
    EXPECT_EQ(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", std::nullopt, true), "Lilith");
}

// An App that has not started: no services and no global configuration yet.
class AccountDisplayNameBeforeStartTest : public CoreTests::EngineFixture {};

// The App is needed just where something must be looked up. An own name, or an empty name without
// entity, is answered from the character alone; translating an entity needs the localization
// service and throws. Likewise, text without a category passes through, while a category needs the
// shop configuration.
TEST_F(AccountDisplayNameBeforeStartTest, OnlyTheLookupsThatNeedTheAppFail) {
    Look look;
    look.name.SetValue("Nosferatu");
    EXPECT_EQ(AccountUtils::GetLocalizedName(look), "Nosferatu");
    look.name.SetValue("");
    EXPECT_EQ(AccountUtils::GetLocalizedName(look), "");
    const Gameplay::Customization::ClanEntityConfig ghoul{"clan/ghoul_male"};
    look.entity = &ghoul;
    EXPECT_THROW(AccountUtils::GetLocalizedName(look), std::logic_error);
    EXPECT_EQ(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", std::nullopt, false), "Lilith");
    EXPECT_THROW(AccountUtils::GetLocalizedTextWithSubscriptionIcon("Lilith", VipCategory::Gold, false),
                 std::logic_error);
}
