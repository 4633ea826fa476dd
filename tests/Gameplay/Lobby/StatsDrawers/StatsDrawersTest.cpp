// The player stat widgets bound to the player model, their fixed mode and formats, and the health,
// amulet and counter widgets.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Amulets/AmuletsEnvironmentDouble.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/StatsDrawers/AmuletProtectionDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/BalanceDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/ClanDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/CountDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"
#include "Gameplay/Lobby/StatsDrawers/HealthDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerLevelDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerVIPDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionModuleConfig.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Support/RecordingScreenOperations.h"

namespace StatsDrawersTests {
namespace {

namespace Drawers = Gameplay::Lobby::StatsDrawers;
using Drawers::StatsDrawersLayouts;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::User::Data::VipCategory;

// Builds player stat widgets against a real player model and checks what they show when the model,
// or a call on the widget, changes. The shared fixture sets the message bus, creates the gameplay
// services and registers the player before any widget exists, because widgets placed under the
// active root bind and draw as soon as they are created. Tests then alter the player, its look or
// the impact signals and read back texts, fills, sprites, animator flags and recorded sounds. Pure
// helpers such as the balance formats and the counter interpolation are tested without the
// fixture.
class StatsDrawersFixture : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Core::App::SetMessageBus(bus);
        GameplayServices::InitializeEmpty();
        // Registers whatever the player member holds at this moment, so a derived fixture that
        // wants another player has to replace it before calling this SetUp.
        GameplayServices::Instance()->Services().Register<Gameplay::Player::PlayerInfo>(player);
        root = Engine::GameObject::Create<Engine::RectTransform>("Root")->GetTransform();
    }
    void TearDown() override {
        // The reverse of SetUp: the services are released while the engine fixture is still up.
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    Engine::Transform* root = nullptr;
};

// ---- bound widgets ----

// Counts its draws, to show that one widget never holds two handlers.
class CountingLevelDrawer final : public Drawers::PlayerLevelDrawer {
public:
    int draws = 0;

protected:
    // Counts and then draws through the base, so the text checks still hold on this subclass.
    void DrawValue(const std::int32_t& level) override {
        ++draws;
        PlayerLevelDrawer::DrawValue(level);
    }
};

class StatsDrawersBindTest : public StatsDrawersFixture {};

// Runs the same life cycle for both number formats: built inactive, enabled, changed, disabled,
// enabled repeatedly and destroyed. The level changes in every phase, so a handler that is missing
// or left behind shows up in the text or in the draw count.
TEST_F(StatsDrawersBindTest, TheLevelIsDrawnAtOnceRedrawnOnChangeAndLetGoWhileDisabled) {
    struct Case {
        Drawers::PlayerLevelDrawer::LevelNumberFormat format;
        const char* atFour;
        const char* atFive;
        const char* atSix;
    };
    const Case cases[] = {{Drawers::PlayerLevelDrawer::LevelNumberFormat::Arabic, "4", "5", "6"},
                          {Drawers::PlayerLevelDrawer::LevelNumberFormat::Roman, "IV", "V", "VI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atFour);
        // Every case starts from 4 again, because the previous one leaves the player at level 5.
        player->SetLevel(4);
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Level", root);
        // The object stays inactive while its parts are added, so that the localizer and the
        // number format are in place before enabling binds the drawer and draws for the first
        // time.
        object->SetActive(false);
        auto* text = object->AddComponent<Engine::Text>();
        auto* localize = object->AddComponent<Engine::Localize>();
        // The level fills the lvl parameter of this literal: level 4 gives "Lv 4" in Arabic and
        // "Lv IV" in Roman form.
        localize->SetLiteral("Lv {[lvl]}");
        auto* drawer = object->AddComponent<CountingLevelDrawer>();
        drawer->textParams = localize;
        drawer->levelNumberFormat = c.format;
        EXPECT_EQ(drawer->Model(), nullptr) << "unbound before it is enabled";

        object->SetActive(true);
        EXPECT_EQ(text->GetText(), std::string("Lv ") + c.atFour);
        // The model is compared by address: the drawer is bound to the player's own observable and
        // not to a copy of its value.
        EXPECT_EQ(drawer->Model(), &player->LevelObservable);
        player->SetLevel(5);
        EXPECT_EQ(text->GetText(), std::string("Lv ") + c.atFive);

        object->SetActive(false);
        EXPECT_EQ(drawer->Model(), nullptr);
        player->SetLevel(6);
        EXPECT_EQ(text->GetText(), std::string("Lv ") + c.atFive) << "disabled: no longer redrawn";

        // Two enables with a disable between them would leave two handlers if disabling failed to
        // remove the first. The level has been 6 since the widget was disabled, so the text can
        // only catch up by drawing at enable.
        object->SetActive(true);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(text->GetText(), std::string("Lv ") + c.atSix) << "drawn again at enable";
        // Taken after the enables, whose own draws must not count. One level change then adds
        // exactly one draw; a leftover handler would add more.
        const int before = drawer->draws;
        player->SetLevel(4);
        EXPECT_EQ(drawer->draws, before + 1) << "one handler after several enables";
        Engine::Object::DestroyImmediate(object);
        // No expectation follows. The change is raised after the widget is destroyed, and must not
        // reach the destroyed drawer.
        player->SetLevel(5);
    }
}

// A fixed value has to survive both things that normally redraw a bound widget: a change of the
// live level and a new enable.
TEST_F(StatsDrawersBindTest, AFixedLevelWinsOverTheLiveValueAndNeverBindsAgain) {
    player->SetLevel(3);
    auto* level = StatsDrawersLayouts::PlayerLevel(root, "Level");
    auto* text = level->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), "3");
    // Switching to a fixed level on a widget that is already bound also releases its model, as the
    // null model below shows.
    level->DrawFixedLevel(12);
    EXPECT_EQ(text->GetText(), "12");
    EXPECT_EQ(level->Model(), nullptr);
    player->SetLevel(5);
    EXPECT_EQ(text->GetText(), "12");
    // Enabling is where an ordinary level drawer binds, so this round trip would bring back the
    // live level 5 if the fixed mode were not remembered.
    level->GetGameObject()->SetActive(false);
    level->GetGameObject()->SetActive(true);
    EXPECT_EQ(level->Model(), nullptr) << "still fixed after an enable";
    player->SetLevel(6);
    EXPECT_EQ(text->GetText(), "12");

    // The power widget without a power service stays undrawn until it is given a fixed value.
    auto* power = StatsDrawersLayouts::PlayerPower(root, "Power");
    auto* powerText = power->GetGameObject()->GetComponent<Engine::Text>();
    // The fixture registers the player but no power service, so there is nothing to bind to even
    // though the widget is enabled.
    EXPECT_EQ(power->Model(), nullptr);
    power->DrawFixedPower(1200);
    EXPECT_EQ(powerText->GetText(), "1200");
    EXPECT_TRUE(power->IsDrawFixedPower());
}

TEST_F(StatsDrawersBindTest, TheTitleIsEmptyAtLevelOneWhenAskedAndTheLevelsTitleOtherwise) {
    auto progression = std::make_shared<Gameplay::Progression::ProgressionModuleConfig>();
    // Level 3 is left out on purpose, for the case of a level that has no title.
    progression->progressionData = {{1, "title_fledgling"}, {2, "title_hunter"}};
    auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    global->SetModuleConfigs({progression});
    // The titles come from the progression module of the app's global config, so the app must have
    // that config before the first title is drawn. Autorun is switched off before the config is
    // handed over.
    auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
    app->SetAutorun(false);
    app->SetGlobalConfig(global);

    struct Case {
        bool emptyOnLvl1;
        std::int32_t level;
        bool localized;
        const char* shown;
    };
    const Case cases[] = {
        {true, 1, false, ""},
        {false, 1, true, "title_fledgling"},
        {true, 2, true, "title_hunter"},
        {false, 3, false, ""},  // a level without progression data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player->SetLevel(c.level);
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Title", root);
        // The inactive parent holds back the title's first draw until emptyOnLvl1 is set; enabling
        // the parent then draws it once with the case's setting.
        object->SetActive(false);
        auto* title = StatsDrawersLayouts::PlayerTitle(object->GetTransform(), "Title");
        title->emptyOnLvl1 = c.emptyOnLvl1;
        object->SetActive(true);
        // The localizer is on only when there is a title to look up. The expected texts are the
        // terms themselves, such as "title_hunter" for level 2.
        EXPECT_EQ(title->textLocalize->Enabled(), c.localized);
        EXPECT_EQ(title->text->GetText(), c.shown);
        Engine::Object::DestroyImmediate(object);
    }
    // Fixed: another vampire's level 2 while the player is at level 1.
    player->SetLevel(1);
    auto* title = StatsDrawersLayouts::PlayerTitle(root, "Fixed");
    // With this flag set, the live level 1 would show no title. Seeing the title of level 2 proves
    // that the fixed level decides both the lookup and the level-one rule.
    title->emptyOnLvl1 = true;
    title->DrawFixedLevel(2);
    EXPECT_EQ(title->text->GetText(), "title_hunter");
}

TEST_F(StatsDrawersBindTest, TheActivityAndCurrencyCountsFollowTheirEntries) {
    // AddBaseCount adds to what is there, while SetCount below replaces it: the wins go from 3 to
    // 3 + 2 = 5, and the currency from 0 to 40.
    player->ActivityPoints().GetEntry(Gameplay::ActivityPoints::ActivityId::BattleWon)->AddBaseCount(3);
    auto* activity = StatsDrawersLayouts::ActivityEntry(root, "Wins");
    auto* currency = StatsDrawersLayouts::Currency(root, "Blood", "currency_blooddrop");
    currency->textFormat = "x{0}";
    // The currency widget already drew when it was created, before its format was set. Disabling
    // and enabling it draws again, now as "x0".
    currency->GetGameObject()->SetActive(false);
    currency->GetGameObject()->SetActive(true);
    EXPECT_EQ(activity->text->GetText(), "3");
    EXPECT_EQ(currency->text->GetText(), "x0") << "made when missing";
    player->ActivityPoints().GetEntry(Gameplay::ActivityPoints::ActivityId::BattleWon)->AddBaseCount(2);
    player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(40);
    EXPECT_EQ(activity->text->GetText(), "5");
    EXPECT_EQ(currency->text->GetText(), "x40");
    // The count still changes to 7 in the model, but the disabled widget keeps the "x40" it last
    // drew.
    currency->GetGameObject()->SetActive(false);
    player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(7);
    EXPECT_EQ(currency->text->GetText(), "x40");
}

TEST_F(StatsDrawersBindTest, TheVipGroupsShowTheCategory) {
    auto subscriptions = std::make_shared<ShopTests::TestSubscriptions>();
    // Registered before the widget is created, because the widget binds to the subscriptions when
    // it is enabled.
    GameplayServices::Instance()->Services().Register<Gameplay::Shop::ISubscriptionsManager>(subscriptions);
    auto* vip = StatsDrawersLayouts::PlayerVIP(root, "Vip");
    struct Case {
        std::optional<VipCategory> category;
        bool has, none, onyx, emerald;
    };
    // Gold lights the onyx group and Platinum the emerald one. Diamond lights neither of them, nor
    // ruby, yet still counts as having a status. Each row lists the groups in full, so a group
    // left on from the previous category fails the next row.
    const Case cases[] = {
        {std::nullopt, false, true, false, false},
        {VipCategory::Gold, true, false, true, false},
        {VipCategory::Platinum, true, false, false, true},
        {VipCategory::Diamond, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category ? static_cast<int>(*c.category) : -1);
        subscriptions->CurrentVipCategoryObservable().SetValue(c.category);
        // The first case is the start value: drawn at enable.
        EXPECT_EQ(vip->hasStatus[0]->ActiveSelf(), c.has);
        EXPECT_EQ(vip->statusNone[0]->ActiveSelf(), c.none);
        EXPECT_EQ(vip->statusOnyx[0]->ActiveSelf(), c.onyx);
        EXPECT_EQ(vip->statusEmerald[0]->ActiveSelf(), c.emerald);
        EXPECT_FALSE(vip->statusRuby[0]->ActiveSelf());
    }

    // The editor's fixed status never follows the player's.
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Holder", root);
    // Built inactive so that the fixed status is chosen before the first enable, the moment at
    // which the widget would otherwise bind to the subscriptions.
    object->SetActive(false);
    auto* fixed = StatsDrawersLayouts::PlayerVIP(object->GetTransform(), "Fixed");
    fixed->drawFixedStatus = true;
    fixed->fixedStatus = VipCategory::Platinum;
    object->SetActive(true);
    EXPECT_TRUE(fixed->statusEmerald[0]->ActiveSelf());
    // A bound widget would now switch from emerald to onyx; the fixed one keeps its Platinum look
    // and has no model.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Gold);
    EXPECT_TRUE(fixed->statusEmerald[0]->ActiveSelf());
    EXPECT_FALSE(fixed->statusOnyx[0]->ActiveSelf());
    EXPECT_EQ(fixed->Model(), nullptr);
}

class ClanDrawersTest : public StatsDrawersFixture {
protected:
    void SetUp() override {
        // The look and its player are prepared before the base SetUp, which registers the player
        // it finds. Replacing the player afterwards would leave the services with the default one,
        // and changes to this look would not reach the widgets.
        look->ClanIdObservable.SetValue(1);
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        StatsDrawersFixture::SetUp();
        // The clans of the shipped customization configuration.
        Gameplay::Customization::CustomizationController::Dependencies dependencies;
        dependencies.moduleConfig =
            Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                ->GetConfigOfType<Gameplay::Customization::CustomizationModuleConfig>();
        // The tests move between clans 1 and 2, and use 99 as an id without a clan. The controller
        // is registered after the base SetUp, since that creates the services it goes into.
        dependencies.enabledClans = {1, 2};
        GameplayServices::Instance()->Services().Register<Gameplay::Customization::CustomizationController>(
            std::make_shared<Gameplay::Customization::CustomizationController>(std::move(dependencies)));
    }

    // Shared with the player, so setting its clan id in a test is the same as the player changing
    // clan.
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
        std::make_shared<Gameplay::Customization::CustomizationInfo>();
};

TEST_F(ClanDrawersTest, TheClanPicturesAndNameFollowTheLooksClanAndAnUnknownClanShowsNothing) {
    auto* circle = StatsDrawersLayouts::ClanCircle(root, "Circle");
    auto* icon = StatsDrawersLayouts::ClanIcon(root, "Icon");
    auto* name = StatsDrawersLayouts::ClanName(root, "Name");
    // Turns an image without a sprite into an empty name, so a cleared picture can be compared
    // like any other without reading through null.
    const auto sprite = [](Drawers::ClanImageDrawer* drawer) {
        const auto& shown = drawer->image->GetSprite();
        return shown ? shown->Name() : std::string();
    };
    EXPECT_EQ(sprite(circle), "clan_symbol_integrin");
    EXPECT_EQ(sprite(icon), "clan_icon_integrin");
    EXPECT_EQ(name->textLocalize->Term(), "customization/clan_integrin");

    look->ClanIdObservable.SetValue(2);
    EXPECT_EQ(sprite(circle), "clan_symbol_aristo");
    // An id without a clan must clear what clan 2 left behind, rather than keep the last picture
    // and name, and it is reported in the log.
    look->ClanIdObservable.SetValue(99);
    EXPECT_EQ(sprite(circle), "");
    EXPECT_EQ(name->text->GetText(), "");
    EXPECT_FALSE(name->textLocalize->Enabled());
    EXPECT_TRUE(log->Contains("ClanByID not found 99"));

    // Goes back to a known clan first, so the circle has a picture again. Without this step its
    // sprite would already be gone from the unknown clan, and the check after disabling would
    // prove nothing.
    look->ClanIdObservable.SetValue(2);
    circle->GetGameObject()->SetActive(false);
    EXPECT_EQ(sprite(circle), "") << "cleared when disabled";
}

TEST(ProgressionStatDrawerTest, EachStatReadsItsValueAndAnUnknownIdFails) {
    using Stat = Drawers::ProgressionStatDrawer::StatId;
    struct Case {
        Stat stat;
        std::int64_t expected;
    };
    // The three inputs 7, 2 and 3 all differ, so reading the wrong one cannot pass unnoticed.
    const Case cases[] = {{Stat::BattlesWin, 7}, {Stat::BattlesLose, 2}, {Stat::Referrals, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Drawers::ProgressionStatDrawer::StatValue(c.stat, 7, 2, 3), c.expected);
    // Caught by hand instead of with EXPECT_THROW, because the message, including the number of
    // the unknown id, is checked as well.
    try {
        (void)Drawers::ProgressionStatDrawer::StatValue(static_cast<Stat>(9), 7, 2, 3);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "ProgressionStatDrawer UpdateValue unknown statId 9");
    }
}

// ---- balance formats ----

TEST(BalanceDrawerFormatTest, TheBalanceIsRoundedWithSpacesBetweenGroups) {
    // The value is rounded to a whole number before it is grouped: 1234567.8 becomes 1234568 and
    // then "1 234 568". 999.4 becomes 999, which is too short for a separator, while 1000 gets its
    // first one.
    const std::pair<double, const char*> cases[] = {
        {1234567.8, "1 234 568"}, {999.4, "999"}, {0.0, "0"}, {1000.0, "1 000"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Drawers::BalanceDrawer::BalanceText(value), expected);
}

TEST(BalanceDrawerFormatTest, TheRateIsCompactPastThreeZerosAfterTheCulturesSeparator) {
    // The first argument is the decimal separator, the second the one between groups: 1.5 reads
    // "1,5" in this culture.
    const Engine::NumberCulture comma(",", ".");
    const Engine::NumberCulture dot(".", ",");
    struct Case {
        double rate;
        const Engine::NumberCulture* culture;
        const char* expected;
    };
    // The compact form starts at four zeros after the separator. 0.00001234 has four, so it shows
    // the count 4 and then only the first other digit, 1; 0.000000567 has six and shows 6 and 5.
    // With three zeros, 0.0001 stays plain. The compact form is expected with a dot in both
    // cultures, whereas plain rates use the culture's separator. Plain rates stop at nine decimals
    // and drop trailing zeros, so 12.0 is "12".
    const Case cases[] = {
        {0.00001234, &comma, "0.0<size=150%><sub>4</sub></size>1"},
        {0.0012, &comma, "0,0012"},
        {0.0001, &comma, "0,0001"},  // three zeros: still plain
        {0.00001234, &dot, "0.0<size=150%><sub>4</sub></size>1"},
        {0.0012, &dot, "0.0012"},
        {0.000000567, &comma, "0.0<size=150%><sub>6</sub></size>5"},
        {1.5, &comma, "1,5"},
        {12.0, &comma, "12"},
        {0.1234567891234, &dot, "0.123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Drawers::BalanceDrawer::RateText(c.rate, *c.culture), c.expected);
    }
}

TEST(BalanceDrawerFormatTest, ZerosAreCountedRightAfterTheFirstSeparatorOnly) {
    struct Case {
        const char* text;
        const char* separator;
        int zeros;
    };
    // Only the unbroken run of zeros directly behind the separator counts. "10,05" gives 1, since
    // the zero of the 10 stands before the comma; "0,5000" gives 0, since the 5 ends the run at
    // once. A text without the given separator, such as "0.00012" searched for a comma, also gives
    // 0, as does "3," with nothing behind it.
    const Case cases[] = {{"0,00012", ",", 3}, {"0.00012", ",", 0}, {"12", ",", 0},     {"3,", ",", 0},
                          {"0,5000", ",", 0},  {"10,05", ",", 1},   {"0.0001", ".", 3}, {"0,0001", "", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Drawers::BalanceDrawer::ZerosAfterSeparator(c.text, c.separator), c.zeros) << c.text;
}

// ---- health ----

class HealthDrawersTest : public StatsDrawersFixture {};

TEST_F(HealthDrawersTest, TheBarFillsAgainstTheLimitAndItsMarkerRunsFromTheBottomToTheTopEdge) {
    auto* bar = StatsDrawersLayouts::HpBar(root, "Bar");  // its frame is 100 high
    struct Case {
        std::uint32_t value;
        std::uint32_t limit;
        const char* text;
        float fill;
        float markerY;
    };
    // The fill is value / limit and the marker sits at (value / limit - 0.5) * 100 in the frame of
    // height 100. For 25 of 200 that is 0.125, and so -37.5. For 150 of 100 the fill stops at 1
    // while the marker goes on to 100. A limit of 0 counts as an empty bar, not as a division, so
    // the marker rests at -50.
    const Case cases[] = {
        {50, 100, "50", 0.5f, 0.0f},
        {0, 100, "0", 0.0f, -50.0f},
        {100, 100, "100", 1.0f, 50.0f},
        {150, 100, "150", 1.0f, 100.0f},  // above the limit: the image holds its fill at full, the marker
                                          // goes on
        {25, 200, "25", 0.125f, -37.5f},
        {10, 0, "10", 0.0f, -50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bar->Draw(c.value, c.limit);
        EXPECT_EQ(bar->hpText->GetText(), c.text);
        EXPECT_FLOAT_EQ(bar->hpFill->FillAmount(), c.fill);
        EXPECT_FLOAT_EQ(bar->hpTopImage->AnchoredPosition().y, c.markerY);
        EXPECT_FLOAT_EQ(bar->hpTopImage->AnchoredPosition().x, 0.0f);
    }
}

TEST_F(HealthDrawersTest, ThePairDrawsCurrentAndMaximumAgainstTheLimitAndSkipsAMissingMaximum) {
    auto* both = StatsDrawersLayouts::HpCounterWidget(root, "Both", true);
    // Both bars are measured against the third argument, the limit, and not against each other: 30
    // of 100 fills 0.3, where 30 of the maximum 80 would give 0.375.
    both->Draw(30, 80, 100);
    EXPECT_EQ(both->hpDrawer->hpText->GetText(), "30");
    EXPECT_FLOAT_EQ(both->hpDrawer->hpFill->FillAmount(), 0.3f);
    EXPECT_EQ(both->maxHpDrawer->hpText->GetText(), "80");
    EXPECT_FLOAT_EQ(both->maxHpDrawer->hpFill->FillAmount(), 0.8f);

    auto* single = StatsDrawersLayouts::HpCounterWidget(root, "Single", false);
    ASSERT_EQ(single->maxHpDrawer.Get(), nullptr);
    // The single widget has no drawer for the maximum, so the 90 has nowhere to go; the draw must
    // skip it and still write the current health.
    single->Draw(45, 90, 100);
    EXPECT_EQ(single->hpDrawer->hpText->GetText(), "45");
}

TEST_F(HealthDrawersTest, AFallKeepsTheOldHealthBehindWhileTheBarMovesToTheNew) {
    auto* bar = StatsDrawersLayouts::HpProgress(root, "Progress");
    // Health falls from 80 to 30 with a limit of 100. The background jumps to the old share, 0.8,
    // and stays visible behind, while the front bar gets 0.3 as the target of its transition.
    bar->Draw(80, 30, 90, 100);
    EXPECT_FLOAT_EQ(bar->healthBarBackground->FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(bar->healthBar->ProgressMax(), 100.0f);
    EXPECT_FLOAT_EQ(bar->healthBarTransition->TargetProgress(), 0.3f);
    // 40 frames of 0.05 s make 2 s, enough for the transition to settle on its target; the
    // comparison still leaves a small tolerance.
    Frames(40, 0.05f);
    EXPECT_NEAR(bar->healthBar->CurrentProgress(), 0.3f, 1e-4f);

    bar->SetState(Drawers::HpProgressBar::State::CryticalHp);
    EXPECT_EQ(bar->healthAnimator->GetInteger("State"), 2);
    // Checked before AnimateHill, so that the flag below is known to come from that call and not
    // from the state change.
    EXPECT_FALSE(bar->healthAnimator->GetBool("Healing"));
    bar->AnimateHill();
    EXPECT_TRUE(bar->healthAnimator->GetBool("Healing"));
}

// ---- counter ----

TEST(CounterAnimationsValueTest, TheValueRunsFromTheStartToTheTargetAndStaysThere) {
    struct Case {
        std::int32_t from, to;
        float start, end, now;
        std::int32_t expected;
    };
    // The value is interpolated linearly and held at both ends: before the start it is the first
    // value, after the end the target. 0 to 10 after 1 of 3 s is 3.33 and gives 3; 0 to -10 gives
    // -3, where rounding down would give -4. When start and end coincide there is no span to
    // divide by, and the result is the starting value, 5, even at a later time.
    const Case cases[] = {
        {0, 100, 0.0f, 2.0f, 1.0f, 50},  {0, 100, 0.0f, 2.0f, -1.0f, 0}, {0, 100, 0.0f, 2.0f, 2.0f, 100},
        {0, 100, 0.0f, 2.0f, 9.0f, 100}, {100, 0, 1.0f, 3.0f, 2.0f, 50}, {5, 9, 1.0f, 1.0f, 4.0f, 5},
        {0, 10, 0.0f, 3.0f, 1.0f, 3},    {0, -10, 0.0f, 3.0f, 1.0f, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawers::CounterAnimations::ValueAt(c.from, c.to, c.start, c.end, c.now), c.expected)
            << c.from << "->" << c.to << " at " << c.now;
}

class CounterAnimationsTest : public StatsDrawersFixture {};

TEST_F(CounterAnimationsTest, CountingShowsTheStartThenEndsOnTheTargetAndClearsTheRewardFlag) {
    auto* counter = StatsDrawersLayouts::Counter(root, "Counter");
    counter->PlayAnimation(0, 100, 2.0f);
    EXPECT_EQ(counter->counterText->GetText(), "0");
    EXPECT_TRUE(counter->animator->GetBool("isShowingReward"));
    // Counting 100 in 2 s moves 5 per frame of 0.1 s, so the window of 45 to 55 allows one frame
    // of difference either way around the expected 50.
    Frames(10, 0.1f);  // 1 s
    const int halfway = std::stoi(counter->counterText->GetText());
    EXPECT_GE(halfway, 45);
    EXPECT_LE(halfway, 55);
    EXPECT_TRUE(counter->IsShowingAnimation());
    // Brings the total to 2.2 s, past the end of the count, so the text must be exactly the
    // target, however the frame times add up.
    Frames(12, 0.1f);
    EXPECT_EQ(counter->counterText->GetText(), "100");
    EXPECT_FALSE(counter->IsShowingAnimation());
    EXPECT_FALSE(counter->animator->GetBool("isShowingReward"));

    // A new count restarts from its own start.
    counter->PlayAnimation(500, 400, 1.0f);
    EXPECT_EQ(counter->counterText->GetText(), "500");
    // 1.5 s for a count of 1 s, this time downwards: the old target 100 must play no part in the
    // new run.
    Frames(15, 0.1f);
    EXPECT_EQ(counter->counterText->GetText(), "400");
}

// ---- amulet indicator ----

class SoundRecorder final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        // Kept in order of arrival, so a test can compare the whole list, look at the latest sound
        // or check that the number has not grown.
        sounds.push_back(message.SoundIdValue());
    }
    std::vector<Core::Media::SoundId> sounds;
};

class ProtectingAmulets final : public Gameplay::Amulets::PlayerAmuletsController {
public:
    // Answers by type alone, without any amulet being set up, which keeps these tests independent
    // of amulet states.
    bool HasDamageProtection(ImpactType impactType) const override { return impactType == ImpactType::Sun; }
};

class AmuletProtectionDrawerTest : public StatsDrawersFixture {
protected:
    void SetUp() override {
        StatsDrawersFixture::SetUp();
        // This is the bus the base SetUp gave to the app, so sounds the indicator requests through
        // it end up in the recorder. It is subscribed by address and must be taken off again
        // before it is destroyed.
        bus->Subscribe(&recorder);
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Core::Gameplay::Properties::PlayerPropertiesController>(properties);
        services.Register<Gameplay::Amulets::PlayerAmuletsController>(amulets);
    }
    void TearDown() override {
        bus->Unsubscribe(&recorder);
        StatsDrawersFixture::TearDown();
    }

    // An indicator with records of Sun and Water only (Water without animations).
    Drawers::AmuletProtectionDrawer* MakeIndicator() {
        auto* indicator = StatsDrawersLayouts::AmuletProtection(root, "Indicator");
        indicator->impactAnimations.erase(indicator->impactAnimations.begin());  // Common
        indicator->impactAnimations.pop_back();                                  // Cold
        // With the first and last records gone, index 0 is Sun and index 1 is Water. Water loses
        // both animations and gets a damage sound unlike the one Sun plays for protection, so the
        // test can tell that its sound plays even without an animation.
        indicator->impactAnimations[1].AnimateDamage = false;
        indicator->impactAnimations[1].AnimateProtection = false;
        indicator->impactAnimations[1].DamageSound = Core::Media::SoundId::BattleLose;
        return indicator;
    }

    SoundRecorder recorder;
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> properties =
        std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>();
    std::shared_ptr<ProtectingAmulets> amulets = std::make_shared<ProtectingAmulets>();
};

TEST_F(AmuletProtectionDrawerTest, ImpactsPlayTheirTypesRecordAndATypeWithoutOneIsSilent) {
    using Core::Gameplay::ImpactType;
    using Core::Media::SoundId;
    auto* indicator = MakeIndicator();
    auto* animator = indicator->animator.Get();

    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Sun);
    EXPECT_TRUE(animator->GetBool("ProtectionSun"));
    // Compares the whole list, so a second sound for the same impact would fail too.
    EXPECT_EQ(recorder.sounds, std::vector<SoundId>{SoundId::Resist_Indicate_Rotate});

    Core::Gameplay::Properties::ImpactResult sun;
    sun.impactType = ImpactType::Sun;
    properties->OnTakeImpact.Invoke(sun);
    EXPECT_FALSE(animator->GetBool("ProtectionSun")) << "a taken impact stops its protection first";
    EXPECT_TRUE(animator->GetBool("DamageSun"));

    Core::Gameplay::Properties::ImpactResult water;
    water.impactType = ImpactType::Water;
    properties->OnTakeImpact.Invoke(water);
    EXPECT_EQ(recorder.sounds.back(), SoundId::BattleLose) << "sound without animation";

    const auto soundsBefore = recorder.sounds.size();
    Core::Gameplay::Properties::ImpactResult cold;
    cold.impactType = ImpactType::Cold;
    properties->OnTakeImpact.Invoke(cold);
    // Each of the two removed types is sent through a different signal, so both the damage path
    // and the protection path have to cope with a missing record.
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Common);
    EXPECT_EQ(recorder.sounds.size(), soundsBefore) << "no record: nothing plays";

    // Raises the protection again after the damage cleared it, so that removing the impactor has
    // both Sun flags to reset. The null impactor shows that the reset does not depend on which one
    // left.
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Sun);
    properties->OnRemoveImpactor.Invoke(nullptr);
    EXPECT_FALSE(animator->GetBool("ProtectionSun"));
    EXPECT_FALSE(animator->GetBool("DamageSun")) << "the damage trigger is reset";

    indicator->GetGameObject()->SetActive(false);
    // The flag is already down here, so it could only rise if the disabled indicator were still
    // listening.
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Sun);
    EXPECT_FALSE(animator->GetBool("ProtectionSun")) << "disabled: unsubscribed";
}

// With the real amulets: a type's protection look stays while another active amulet still covers it.
class AmuletPassiveTest : public StatsDrawersFixture {
protected:
    void SetUp() override {
        StatsDrawersFixture::SetUp();
        using Core::Gameplay::ImpactType;
        // Sun is covered by two amulets and Water by one, which lets a single amulet turning
        // passive end one protection and keep the other. The config is filled before the
        // controller is given this environment.
        environment->config.Amulets = {
            AmuletsTests::Amulet("sun", {ImpactType::Sun}, {}, "product_sun"),
            AmuletsTests::Amulet("both", {ImpactType::Sun, ImpactType::Water}, {}, "product_both")};
        amulets = std::make_shared<Gameplay::Amulets::PlayerAmuletsController>(
            Gameplay::Amulets::PlayerAmuletsController::Dependencies{player, properties, environment,
                                                                     screens});
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Core::Gameplay::Properties::PlayerPropertiesController>(properties);
        services.Register<Gameplay::Amulets::PlayerAmuletsController>(amulets);
    }
    void TearDown() override {
        // The controller is disposed of while the services and the engine it was used with still
        // exist.
        amulets->Dispose();
        StatsDrawersFixture::TearDown();
    }

    std::shared_ptr<AmuletsTests::AmuletsEnvironmentDouble> environment =
        std::make_shared<AmuletsTests::AmuletsEnvironmentDouble>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> properties =
        std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>();
    std::shared_ptr<Gameplay::Amulets::PlayerAmuletsController> amulets;
};

TEST_F(AmuletPassiveTest, AnAmuletTurningPassiveStopsOnlyTheTypesNoLongerProtected) {
    using Core::Gameplay::ImpactType;
    using State = Gameplay::Saving::Data::AmuletState;
    auto sun = amulets->IsAmulet("sun");
    auto both = amulets->IsAmulet("both");
    // An assertion rather than an expectation, because the lines below dereference both amulets.
    ASSERT_TRUE(sun && both);
    sun->SetState(State::Active);
    both->SetState(State::Active);
    auto* indicator = StatsDrawersLayouts::AmuletProtection(root, "Indicator");
    auto* animator = indicator->animator.Get();
    // Lights both protection flags through the impact signal, so that each later state change has
    // something to keep or to clear.
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Sun);
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Water);

    // Leaves only the sun amulet active. Sun is still covered and keeps its look, while no active
    // amulet covers Water any longer.
    both->SetState(State::Passive);
    EXPECT_TRUE(animator->GetBool("ProtectionSun")) << "the sun amulet still protects";
    EXPECT_FALSE(animator->GetBool("ProtectionWater"));

    // Lights Water again although no active amulet covers it. A fresh look at the protections
    // would clear it at once, so its staying on shows that the change to OnActivation triggers
    // none.
    properties->OnImpactProtected.Invoke(Core::Gameplay::Properties::PropertyNames{}, ImpactType::Water);
    sun->SetState(State::OnActivation);
    EXPECT_TRUE(animator->GetBool("ProtectionWater")) << "only a change to Passive looks again";
    // Now no amulet is active. Water is cleared as well, although the sun amulet never covered it,
    // so the check goes beyond the types of the amulet that changed.
    sun->SetState(State::Passive);
    EXPECT_FALSE(animator->GetBool("ProtectionSun"));
    EXPECT_FALSE(animator->GetBool("ProtectionWater"));
}

}  // namespace
}  // namespace StatsDrawersTests
