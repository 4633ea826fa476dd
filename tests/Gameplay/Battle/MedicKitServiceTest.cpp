/*
 * Checks the medic kit rules: when the button shows, what a use changes, when an offer appears and
 * how the end of a popup is reported. A bench joins the service to recording screens, a real
 * inventory and a location double, and starts battles on battle doubles. A turn is played by
 * writing the fighter's health and then calling the service, and a popup stays open until the test
 * runs its stored callback. Kits used are counted in the service during the battle and leave the
 * inventory when the battle finishes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/BattleInstanceDouble.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/NewBattle/BattleFixtures.h"
#include "Gameplay/Player/PlayerCustomizationDouble.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"

namespace {

using BattleTests::BattleInstanceDouble;
using Gameplay::Battle::IMedicKitEnvironment;
using Gameplay::Battle::MedicKitService;
using Gameplay::Battle::UseMedicKitPopupViewModel;
using Gameplay::NewBattle::Core::BattleType;
using SoundId = Core::Media::SoundId;

// The screens as the service sees them: popups are recorded and hidden by the test.
class KitScreens final : public IMedicKitEnvironment {
public:
    // The model is recorded before the result is returned, so an attempt is visible even when
    // showUsePopup makes it fail.
    bool ShowUsePopup(std::shared_ptr<UseMedicKitPopupViewModel> model) override {
        usePopups.push_back(model);
        return showUsePopup;
    }
    // An id that is not in the map gives null, which is how a test produces an unknown product.
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> GetProductConfig(
        const std::string& id) override {
        const auto found = products.find(id);
        return found == products.end() ? nullptr : found->second;
    }
    // The three names are joined into one string so that a test can compare them in one step. The
    // callback is stored and not run, which keeps the offer open until ClosePurchase or
    // HidePurchasePopup. There is one slot, so showing a second popup replaces the callback of the
    // first.
    bool ShowPurchasePopup(const Gameplay::Shop::Configs::IProductConfig& product,
                           const std::string& buttonId, const std::string& windowId,
                           std::function<void()> onAfterHide) override {
        purchases.push_back(product.PurchasePopup() + " " + buttonId + " " + windowId);
        purchaseHidden = std::move(onAfterHide);
        return true;
    }
    void HidePurchasePopup() override {
        ++purchaseHides;
        // The callback is moved to a local before it runs, so it may open another purchase popup
        // and store a new callback without destroying the one being executed.
        if (auto hidden = std::move(purchaseHidden)) hidden();
    }
    void PlaySound(SoundId sound) override { sounds.push_back(sound); }

    // The purchase popup the player closed.
    void ClosePurchase() {
        if (auto hidden = std::move(purchaseHidden)) hidden();
    }

    std::map<std::string, std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>> products;
    std::vector<std::shared_ptr<UseMedicKitPopupViewModel>> usePopups;
    std::vector<std::string> purchases;
    std::function<void()> purchaseHidden;
    std::vector<SoundId> sounds;
    int purchaseHides = 0;
    bool showUsePopup = true;
};

// The product id and the location match what KitBench registers, so the defaults allow an offer.
// The two health limits differ on purpose of the cases: at health 40 the button shows (40 <= 50)
// but no automatic offer is due (40 > 30).
GameShared::Static::Core::MedicKitConfig Config() {
    GameShared::Static::Core::MedicKitConfig config;
    config.IsAvailable = true;
    config.ProductID = "kit_pack";
    config.OfferPerBattle = 1;
    config.HealthToShowButton = 50;
    config.HealthToOffer = 30;
    config.UnlockLocation = "crypt";
    return config;
}

struct KitBench {
    explicit KitBench(GameShared::Static::Core::MedicKitConfig config = Config(), std::int32_t kits = 0) {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = "kit_pack";
        product->_purchasePopup = "KitPurchasePopup";
        screens->products["kit_pack"] = product;
        locations->completedByScenario.insert("crypt");
        // The stock is set before the service is built. GetItemOrCreate makes the entry when the
        // player has none, so a count of 0 is still a real inventory entry.
        player->Inventory().GetItemOrCreate("currency_aid_kit")->SetCount(kits);
        MedicKitService::Dependencies d;
        d.playerInfo = player;
        d.environment = screens;
        d.locationManager = locations;
        d.config = std::move(config);
        // The tests' healing figures rest on this 80: health 15 becomes 95, while 40 would become
        // 120 and is cut to the maximum of 100.
        d.restoreHpForAidKit = 80;
        service = std::make_shared<MedicKitService>(std::move(d));
        // The handler captures this, so the bench must not be copied or moved while the service
        // can still raise the event.
        service->OnPopupClosed.Subscribe([this] { ++popupsClosed; }).Release();
    }

    // A battle of that type with the player's fighter at health of max and one enemy, started.
    std::shared_ptr<BattleInstanceDouble> Start(std::uint32_t health, std::uint32_t max = 100,
                                                BattleType type = BattleType::PvE, bool enemyDead = false) {
        auto fighter = BattleFixtures::Actor("player", max, 0, 1);
        // The actor is created with max as its maximum and then wounded by writing Health, so
        // health and maximum can differ from the first turn on.
        fighter->BattleCharacter().Health = health;
        auto enemy = BattleFixtures::Actor("enemy", 50, 0, 1);
        if (enemyDead) enemy->BattleCharacter().Health = 0;
        auto instance = std::make_shared<BattleInstanceDouble>(type, BattleInstanceDouble::Team{fighter},
                                                               BattleInstanceDouble::Team{enemy});
        // The service receives the instance before the instance raises its own start event. In the
        // other order, a handler attached during BattleStarted would miss that event.
        service->BattleStarted(instance);
        instance->OnBattleStarted.Invoke();
        return instance;
    }
    // Ends the battle as the processor and then the view report it.
    void Finish(const std::shared_ptr<BattleInstanceDouble>& instance) {
        // The result takes UsedCount here, before the reset below clears it. Its type is PvE
        // whatever type Start was given.
        instance->result.emplace(BattleType::PvE, "battle", 10u,
                                 Gameplay::NewBattle::Core::BattleResultType::Win, service->UsedCount(), 3u,
                                 std::vector<Gameplay::NewBattle::Core::SkillsSelectedResult>{},
                                 Gameplay::NewBattle::Core::BattleCharactersStatesSnapshot{});
        instance->OnProcessorBattleFinished.Invoke(*instance->result);
        // The reset has to follow the finish event. With 3 owned and 1 used, the finish brings the
        // inventory to 2, and the reset then makes Amount 2 - 0 = 2; a count left at 1 would
        // subtract the same kit twice.
        service->ResetMedicKitUsedCount();
    }
    Gameplay::NewBattle::Core::BattleCharacter& Fighter(BattleInstanceDouble& instance) {
        return instance.players.front()->BattleCharacter();
    }
    // One shown turn in which the fighter's health went to health.
    void TurnTo(BattleInstanceDouble& instance, std::uint32_t health) {
        // Health is written before the call, because the service judges the turn by comparing this
        // value with the health it knew earlier. The health given to Start is the first such
        // reference.
        Fighter(instance).Health = health;
        // The task is dropped because it may stay pending while an offer is on screen, and the
        // test itself closes that popup later.
        service->TryShowMedicKit().Forget();
    }
    // Reads the inventory and not the service, so kits used in the running battle are still
    // included. The service's Amount has them already subtracted.
    std::int32_t Owned() { return player->Inventory().GetItemOrCreate("currency_aid_kit")->Count(); }

    // Declared before player, whose initializer reads it; members are initialized in declaration
    // order.
    std::shared_ptr<GameplayTests::PlayerCustomizationDouble> look =
        std::make_shared<GameplayTests::PlayerCustomizationDouble>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<KitScreens> screens = std::make_shared<KitScreens>();
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
    std::shared_ptr<MedicKitService> service;
    int popupsClosed = 0;
};

}  // namespace

TEST(MedicKitServiceTest, TheButtonShowsOnlyForAWoundedFighterAtOrBelowItsLimitWithAnEnemyStanding) {
    struct Case {
        const char* name;
        std::uint32_t health;
        // The limit is signed while health is unsigned. A plain comparison of 0 with -1 would turn
        // -1 into 4294967295 and count health 0 as below the limit; the negative limit row expects
        // no button.
        std::int32_t limit;
        BattleType type;
        bool enemyDead;
        bool featureOn;
        bool shown;
    };
    // The rows around the limit show that it is inclusive: 50 passes and 51 does not. The full
    // health row has a limit of 200, so its health of 100 meets the limit and the button stays
    // hidden just because the fighter is not wounded.
    const Case cases[] = {
        {"at the limit", 50, 50, BattleType::PvE, false, true, true},
        {"below the limit in a dungeon", 10, 50, BattleType::Dungeon, false, true, true},
        {"above the limit", 51, 50, BattleType::PvE, false, true, false},
        {"at full health", 100, 200, BattleType::PvE, false, true, false},
        {"every enemy dead", 10, 50, BattleType::PvE, true, true, false},
        {"a PvP battle", 10, 50, BattleType::PvP, false, true, false},
        {"the feature off", 10, 50, BattleType::PvE, false, false, false},
        {"a negative limit", 0, -1, BattleType::PvE, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = Config();
        config.HealthToShowButton = c.limit;
        config.IsAvailable = c.featureOn;
        // One kit is in stock in each row, so the result depends on the fields of the row and not
        // on the supply.
        KitBench bench(config, 1);
        bench.Start(c.health, 100, c.type, c.enemyDead);
        EXPECT_EQ(bench.service->IsButtonAvailable(), c.shown);
    }
}

TEST(MedicKitServiceTest, AUseHealsUpToTheMaximumCountsTheKitAndTellsTheKitsLeft) {
    struct Case {
        std::uint32_t health;
        std::uint32_t healed;
    };
    // 40 + 80 = 120 is cut to the maximum of 100, and 15 + 80 = 95 stays below it, so both the cap
    // and the plain addition are covered.
    for (const Case c : {Case{40, 100}, Case{15, 95}}) {
        SCOPED_TRACE(c.health);
        Engine::CapturingLogSink log;
        KitBench bench(Config(), 3);
        auto instance = bench.Start(c.health);
        std::vector<std::int32_t> amounts;
        bench.service->OnAmountChanged.Subscribe([&](std::int32_t left) { amounts.push_back(left); })
            .Release();
        bench.service->RequestMedicKitUse(bench.Fighter(*instance));
        EXPECT_EQ(bench.Fighter(*instance).Health, c.healed);
        // The plain field and the observable are read separately, since a heal that wrote one and
        // not the other would leave the display stale.
        EXPECT_EQ(bench.Fighter(*instance).HealthObservable.Value(), c.healed) << "the HUD sees it";
        EXPECT_EQ(bench.service->UsedCount(), 1u);
        // 3 owned minus 1 used. The inventory itself still reads 3 on the next check, because
        // Amount is derived and the stock is not touched yet.
        EXPECT_EQ(bench.service->Amount(), 2);
        EXPECT_EQ(bench.Owned(), 3) << "the inventory changes when the battle ends";
        // Comparing the whole list also proves that the event came exactly once, carrying the kits
        // left and not the kits used.
        EXPECT_EQ(amounts, std::vector<std::int32_t>{2});
        EXPECT_EQ(bench.screens->sounds, std::vector<SoundId>{SoundId::HealthRestored});
        EXPECT_TRUE(log.Contains("MedicKitUse usedCount: 1 / amount: 2"));
    }
}

TEST(MedicKitServiceTest, WithoutAKitLeftAUseDoesNothing) {
    KitBench bench(Config(), 1);
    auto instance = bench.Start(20);
    bench.service->RequestMedicKitUse(bench.Fighter(*instance));
    // The first use already brought health from 20 to 100, so health alone could not reveal a
    // second one. The used count staying at 1 and the amount at 0 do.
    bench.service->RequestMedicKitUse(bench.Fighter(*instance));
    EXPECT_EQ(bench.service->UsedCount(), 1u);
    EXPECT_EQ(bench.Fighter(*instance).Health, 100u);
    EXPECT_EQ(bench.service->Amount(), 0);
}

TEST(MedicKitServiceTest, AResumedBattleStartsFromTheSavedUsedCountAndTheEndTakesTheKitsUsed) {
    KitBench bench(Config(), 3);
    auto saved = std::make_shared<Gameplay::Battle::BattleStateData>("enemy", std::nullopt, 0u);
    saved->MedicKitsUsed = 2;
    // The saved state must be on the player before Start, since the used count is taken over when
    // the battle starts.
    bench.player->SetBattleStateData(saved);
    auto instance = bench.Start(20);
    EXPECT_EQ(bench.service->Amount(), 1) << "3 owned, 2 used before the battle was interrupted";
    bench.player->SetBattleStateData(nullptr);

    // A second bench starts without saved state, so the end of a battle is checked with a used
    // count that comes from a real use alone.
    KitBench fresh(Config(), 3);
    auto battle = fresh.Start(20);
    fresh.service->RequestMedicKitUse(fresh.Fighter(*battle));
    fresh.Finish(battle);
    EXPECT_EQ(fresh.Owned(), 2);
    EXPECT_EQ(fresh.service->Amount(), 2) << "the used count is reset once the view has finished";
    // Start made this instance current, and the finish has to let go of it; otherwise a later
    // event of the ended battle could still act on the service.
    EXPECT_EQ(fresh.service->CurrentBattleInstance(), nullptr) << "the battle's handlers are dropped";
}

TEST(MedicKitServiceTest, TheAutomaticOfferComesOnlyInATurnWhereHealthDroppedAndEveryRuleHolds) {
    struct Case {
        const char* name;
        std::uint32_t from;
        std::uint32_t to;
        std::int32_t kits;
        bool unlocked;
        bool offered;
    };
    // The first row meets every rule and the others each break one. The offer limit of 30 is
    // inclusive, so 30 offers and 31 does not, and a fighter at 0 gets no offer although 0 is
    // below the limit.
    const Case cases[] = {
        {"health dropped to the offer limit", 60, 30, 0, true, true},
        {"health dropped but stays above the limit", 60, 31, 0, true, false},
        {"health kept", 30, 30, 0, true, false},
        {"health went up", 20, 30, 0, true, false},
        {"a kit is left", 60, 20, 1, true, false},
        {"the unlock location is not complete", 60, 20, 0, false, false},
        {"the fighter is down", 60, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KitBench bench(Config(), c.kits);
        // The bench completes the location by default, so the locked row has to take it away again
        // before the battle starts.
        if (!c.unlocked) bench.locations->completedByScenario.clear();
        auto instance = bench.Start(c.from);
        bench.TurnTo(*instance, c.to);
        EXPECT_EQ(bench.screens->purchases.size(), c.offered ? 1u : 0u);
        EXPECT_EQ(bench.service->HealthKitPopupOpened(), c.offered) << "the view waits while it shows";
        if (!c.offered) continue;
        EXPECT_EQ(bench.screens->purchases[0], "KitPurchasePopup BattleLowHP MedicKitOffer");
        // Health falls again, from 30 to 10, which would meet the health rules anew. The list
        // staying at one entry shows that the first offer used up this battle's chance.
        bench.TurnTo(*instance, 10);
        EXPECT_EQ(bench.screens->purchases.size(), 1u) << "once per battle";
        bench.screens->ClosePurchase();
        EXPECT_FALSE(bench.service->HealthKitPopupOpened());
        EXPECT_EQ(bench.popupsClosed, 1);
    }
}

TEST(MedicKitServiceTest, AnOfferWaitsTheConfiguredNumberOfBattlesSinceTheLastOne) {
    auto config = Config();
    config.OfferPerBattle = 3;
    KitBench bench(config, 0);
    std::vector<int> offeredIn;
    for (int battle = 1; battle <= 6; ++battle) {
        // The same bench plays all six battles, because the distance since the last offer lives in
        // the service and a new bench would forget it.
        auto instance = bench.Start(60);
        // The list grows over all battles, so the size before the turn is what tells whether this
        // battle added an offer.
        const auto before = bench.screens->purchases.size();
        // The first battle makes no offer (the unlock location is not complete yet).
        if (battle == 1) bench.locations->completedByScenario.clear();
        if (battle == 2) bench.locations->completedByScenario.insert("crypt");
        bench.TurnTo(*instance, 20);
        if (bench.screens->purchases.size() > before) {
            offeredIn.push_back(battle);
            bench.screens->ClosePurchase();
        }
        bench.Finish(instance);
    }
    // Battle 1 is blocked by the location and does not delay battle 2. After the offer in 2,
    // battles 3 and 4 are too soon, 5 is three battles later, and 6 is too soon again.
    EXPECT_EQ(offeredIn, (std::vector<int>{2, 5}));
}

TEST(MedicKitServiceTest, TheButtonOpensTheUsePopupWhileKitsAreLeftAndElseTheOfferEvenAfterTheAutomaticOne) {
    KitBench bench(Config(), 1);
    // Health 40 is under the button limit of 50 but over the offer limit of 30, and a kit is in
    // stock, so no automatic offer interferes with the first click.
    auto instance = bench.Start(40);
    int used = 0;
    auto click = bench.service->ClickMedicKitButton([&] { ++used; });
    ASSERT_TRUE(click.IsCompleted()) << "the click does not wait for the popup";
    ASSERT_EQ(bench.screens->usePopups.size(), 1u);
    EXPECT_TRUE(bench.service->HealthKitPopupOpened());
    auto popup = bench.screens->usePopups[0];
    EXPECT_EQ(popup->Amount, 1);
    popup->ProcessClickUse();
    // The second tap comes before AfterHide, while the popup still counts as open. The model
    // itself has to ignore it, since the service would otherwise be asked twice.
    popup->ProcessClickUse();
    EXPECT_EQ(used, 1) << "a second tap of the use button uses nothing";
    EXPECT_EQ(bench.service->UsedCount(), 1u);
    EXPECT_EQ(bench.Fighter(*instance).Health, 100u);
    // Using the kit does not end the popup. The opened flag falls and the closed event is raised
    // when the model hears that it was hidden.
    popup->AfterHide();
    EXPECT_FALSE(bench.service->HealthKitPopupOpened());
    EXPECT_EQ(bench.popupsClosed, 1);

    // No kit left now; the automatic offer of this battle is spent.
    bench.TurnTo(*instance, 20);
    ASSERT_EQ(bench.screens->purchases.size(), 1u);
    bench.screens->ClosePurchase();
    // The use callback may be null on this path, because with no kit left the click leads to the
    // purchase offer.
    auto offer = bench.service->ClickMedicKitButton(nullptr);
    EXPECT_EQ(bench.screens->purchases.size(), 2u) << "the player's tap is not held back";
    EXPECT_FALSE(offer.IsCompleted()) << "the offer waits for its popup";
    bench.screens->ClosePurchase();
    EXPECT_TRUE(offer.IsCompleted());
    // One closing each for the use popup, the automatic offer and the offer opened by the tap.
    EXPECT_EQ(bench.popupsClosed, 3);
}

TEST(MedicKitServiceTest, APopupThatCannotShowLeavesNoFlagSetAndLetsTheBattleGoOn) {
    struct Case {
        const char* name;
        std::int32_t kits;
        const char* line;
    };
    // The number of kits picks the path: 0 leads to the offer, which finds no product, and 1 leads
    // to the use popup, which the screens refuse to show. Each path has its own log line.
    for (const auto& c : {Case{"an unknown product", 0, "MedicKitService no product kit_pack to offer"},
                          Case{"no use popup", 1, "UseMedicKitPopupView could not be shown"}}) {
        SCOPED_TRACE(c.name);
        Engine::CapturingLogSink log;
        KitBench bench(Config(), c.kits);
        bench.screens->products.clear();
        bench.screens->showUsePopup = false;
        bench.Start(40);
        auto click = bench.service->ClickMedicKitButton(nullptr);
        EXPECT_TRUE(click.IsCompleted());
        EXPECT_FALSE(bench.service->HealthKitPopupOpened());
        // The closed event is raised even though nothing was shown, so a listener that waits for
        // the popup to end can go on.
        EXPECT_EQ(bench.popupsClosed, 1);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST(MedicKitServiceTest, TheEndOfTheBattleHidesAnOfferStillOnScreen) {
    KitBench bench(Config(), 0);
    auto instance = bench.Start(60);
    bench.TurnTo(*instance, 20);
    ASSERT_TRUE(bench.service->HealthKitPopupOpened());
    // The offer is still open here. The finish makes the service call HidePurchasePopup, and the
    // double then runs the stored callback just as a closing by the player would.
    bench.Finish(instance);
    EXPECT_EQ(bench.screens->purchaseHides, 1);
    EXPECT_FALSE(bench.service->HealthKitPopupOpened());
}
