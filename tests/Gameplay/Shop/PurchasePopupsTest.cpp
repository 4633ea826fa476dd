// The purchase popups: who sees the VIP button, the popup that closes for its own product object only, the
// way to the VIP shop, the promo join (only an https:// link is opened, and a refused one does not stop the
// claim), the exchange click handed on, and the use popup's callbacks.

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::UI::InAppPurchasePopupView;
using Gameplay::Shop::UI::InAppPurchasePopupViewModel;
using Gameplay::Shop::UI::PurchasePopupLayouts;
using GameShared::User::Data::VipCategory;

// Records what the popups ask of their surroundings, so the tests can compare whole lists of
// calls. The purchasing manager and the player info are null, so the paths tested here have to
// work without them.
class PopupsEnvironment final : public Gameplay::Shop::UI::IPurchasePopupsEnvironment {
public:
    std::shared_ptr<Gameplay::Shop::PurchasingManager> Purchasing() override { return nullptr; }
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return nullptr; }
    std::optional<VipCategory> CurrentVipCategory() override { return vip; }
    void FireEvent(Services::Analytics::AnalyticEventId,
                   const Services::Analytics::AnalyticParameters& p) override {
        events.push_back(p);
    }
    void PlaySound(::Core::Media::SoundId) override {}
    void OpenShop(::Core::Purchases::InAppShopCategory category, const std::string& buttonId,
                  const std::string& windowId) override {
        // Joins the three arguments with spaces into one entry: category 16 with "Shop" as button
        // and window becomes "16 Shop Shop".
        shops.push_back(std::to_string(static_cast<int>(category)) + " " + buttonId + " " + windowId);
    }
    std::string ConfiguredAddress(const std::string& name) override {
        const auto found = urls.find(name);
        // An unknown name is reported by an exception, not by an empty address. The "unknown name"
        // case of the join test relies on this and still expects the claim to go through.
        if (found == urls.end()) throw std::out_of_range("no field " + name);
        return found->second;
    }
    void OpenAddress(const std::string& address) override { opened.push_back(address); }
    Tasks::Task<void> ApplyPromoProductWithLoading(
        std::shared_ptr<Gameplay::Shop::Promo::PromoProduct>) override {
        // Counted before the possible throw, so a failed claim still shows up as one attempt. The
        // co_return below makes this a coroutine, so the exception travels through the task's
        // promise instead of leaving the call directly.
        ++claims;
        if (failClaim) throw std::runtime_error("claim failed");
        co_return;
    }
    void ClickOnExchangeReward(GameShared::Nft::Data::ZylReward kind) override { exchanges.push_back(kind); }

    // Empty means that the player has no VIP category, which is also the state of a new
    // environment.
    std::optional<VipCategory> vip;
    std::vector<Services::Analytics::AnalyticParameters> events;
    std::vector<std::string> shops;
    std::map<std::string, std::string> urls;
    std::vector<std::string> opened;
    int claims = 0;
    bool failClaim = false;
    std::vector<GameShared::Nft::Data::ZylReward> exchanges;
};

class PurchasePopupsTest : public CoreTests::EngineFixture {
protected:
    template <class T>
    T* View(const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<T>();
    }
    // Makes a new object on every call. Two calls with the same id therefore give products that
    // are equal in content but differ in identity, which the consume test needs.
    static std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig> Product(const std::string& id,
                                                                                      bool vipFree) {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = id;
        product->_isVipFree = vipFree;
        return product;
    }

    std::shared_ptr<PopupsEnvironment> environment = std::make_shared<PopupsEnvironment>();
};

TEST_F(PurchasePopupsTest, TheVipButtonShowsOnAVipFreeProductForEveryoneButAPlatinumPlayer) {
    struct Case {
        std::optional<VipCategory> vip;
        bool vipFree;
        bool shown;
    };
    // Only Platinum hides the button on a VIP-free product; having no category at all still shows
    // it. The last two rows hide it because the product is not VIP-free, whatever the player's
    // category.
    const Case cases[] = {{std::nullopt, true, true},         {VipCategory::Gold, true, true},
                          {VipCategory::Diamond, true, true}, {VipCategory::Platinum, true, false},
                          {std::nullopt, false, false},       {VipCategory::Gold, false, false}};
    // One view serves all the cases, so each Bind must also undo the state left by the one before:
    // the button shown for Diamond has to disappear again for Platinum.
    auto* view = View<InAppPurchasePopupView>("InAppPurchasePopupView");
    PurchasePopupLayouts::InAppPurchasePopup(*view);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip ? static_cast<int>(*c.vip) : -1) + (c.vipFree ? " free" : ""));
        environment->vip = c.vip;
        view->Bind(std::make_shared<InAppPurchasePopupViewModel>(environment, Product("pass", c.vipFree), "b",
                                                                 "w", nullptr, nullptr));
        EXPECT_EQ(view->vipButton->GetGameObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(view->buyIapButton->Product()->Id(), "pass");
    }
}

TEST_F(PurchasePopupsTest, OnlyThePopupOfTheConsumedProductObjectClosesAndTheVipButtonLeadsToTheVipShop) {
    auto* first = View<InAppPurchasePopupView>("First");
    auto* second = View<InAppPurchasePopupView>("Second");
    PurchasePopupLayouts::InAppPurchasePopup(*first);
    PurchasePopupLayouts::InAppPurchasePopup(*second);
    // Kept in a variable because the very same object has to be bound to the first popup and later
    // reported as consumed.
    const auto pass = Product("pass", true);
    int firstClosed = 0;
    int secondClosed = 0;
    auto firstModel = std::make_shared<InAppPurchasePopupViewModel>(
        environment, pass, "Map", "Dungeon", [&] { ++firstClosed; }, nullptr);
    auto secondModel = std::make_shared<InAppPurchasePopupViewModel>(
        environment, Product("blood", false), "Shop", "Shop", [&] { ++secondClosed; }, nullptr);
    first->Bind(firstModel);
    second->Bind(secondModel);
    // Another object of the same id is not this popup's product.
    first->OnConsumeProduct(Product("pass", true));
    EXPECT_EQ(firstClosed, 0);
    // This is the first popup's product, so the second popup, bound to "blood", has to ignore it.
    second->OnConsumeProduct(pass);
    EXPECT_EQ(secondClosed, 0);
    first->OnConsumeProduct(pass);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);

    secondModel->ProcessClickBuy();
    ASSERT_EQ(environment->events.size(), 1u);
    EXPECT_EQ(environment->events[0].size(), 3u);
    secondModel->ProcessClickVIP();
    EXPECT_EQ(environment->shops, std::vector<std::string>{"16 Shop Shop"});
    // The count covers both clicks on this model, buy and VIP: together they close the popup once.
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(PurchasePopupsTest, TheJoinOpensOnlyAnHttpsLinkAndClaimsAPromoProductEitherWay) {
    // One click on join and its expected traces. An error of null means that the log is not
    // checked for one, and closed is false only where the claim throws.
    struct Case {
        const char* name;
        std::string link;   // the name in "urls"
        bool promoProduct;  // else a promo-exchange product
        bool failClaim;
        std::vector<std::string> opened;
        int claims;
        bool closed;
        const char* error;
    };
    const Case cases[] = {
        {"https link", "telegram", true, false, {"https://t.example/rivuruv"}, 1, true, nullptr},
        {"http link",
         "plain",
         true,
         false,
         {},
         1,
         true,
         "refused to open a non-https address 'http://x.example'"},
        {"scheme only", "bare", true, false, {}, 1, true, "refused to open a non-https address 'https://'"},
        {"unknown name", "nowhere", true, false, {}, 1, true, "no address is configured as 'nowhere'"},
        {"another promo kind", "telegram", false, false, {"https://t.example/rivuruv"}, 0, true, nullptr},
        {"failed claim", "telegram", true, true, {"https://t.example/rivuruv"}, 1, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // A fresh environment for each case starts the opened addresses and the claim count from
        // zero.
        environment = std::make_shared<PopupsEnvironment>();
        environment->urls = {
            {"telegram", "https://t.example/rivuruv"}, {"plain", "http://x.example"}, {"bare", "https://"}};
        environment->failClaim = c.failClaim;
        std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct> promo;
        if (c.promoProduct) {
            auto config = std::make_shared<Gameplay::Shop::Configs::PromoConfig>();
            config->_link = c.link;
            promo = std::make_shared<Gameplay::Shop::Promo::PromoProduct>(config);
        } else {
            auto config = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
            config->_link = c.link;
            promo = std::make_shared<Gameplay::Shop::Promo::PromoExchangeProduct>(config);
        }
        auto model = std::make_shared<Gameplay::Shop::UI::InAppPromoPopupViewModel>(
            environment, promo, "purchases/shop_promo_join");
        bool failed = false;
        // The lambda captures nothing and takes the model as a parameter: parameters are copied
        // into the coroutine's frame, while captures would live in the temporary lambda and be
        // gone once it is destroyed. The flag is a reference, so it has to outlive the coroutine.
        // Only std::runtime_error is caught, so the std::out_of_range of an unknown name, a
        // std::logic_error, would not be taken for a failed claim.
        [](std::shared_ptr<Gameplay::Shop::UI::InAppPromoPopupViewModel> m, bool& f) -> Tasks::Task<void> {
            try {
                co_await m->ProcessClickJoinAsync();
            } catch (const std::runtime_error&) {
                f = true;
            }
        }(model, failed)
                                                                                            .Forget();
        Frames(1);
        EXPECT_EQ(environment->opened, c.opened);
        EXPECT_EQ(environment->claims, c.claims);
        // This view model is given no close callback, so the closing is read from the log.
        EXPECT_EQ(log->Contains("ProcessClickClose"), c.closed);
        EXPECT_EQ(failed, c.failClaim);
        if (c.error) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
        }
    }
}

TEST_F(PurchasePopupsTest, TheExchangeClickIsHandedOnAndTheUsePopupUsesThenCloses) {
    auto config = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
    config->_zylRewardType = GameShared::Nft::Data::ZylReward::RegisterMexc;
    Gameplay::Shop::UI::InAppPromoExchangePopupViewModel exchange(
        environment, std::make_shared<Gameplay::Shop::Promo::PromoExchangeProduct>(config));
    exchange.ProcessClick();
    EXPECT_EQ(environment->exchanges, std::vector{GameShared::Nft::Data::ZylReward::RegisterMexc});
    // Handing the click on does not close the exchange popup.
    EXPECT_FALSE(log->Contains("ProcessClickClose"));

    std::vector<std::string> calls;
    Gameplay::Shop::UI::UseAmuletPopupViewModel use(
        environment, Product("dungeon_pass", false), [&] { calls.push_back("use"); },
        [&] { calls.push_back("close"); });
    use.ProcessClickUse();
    // The second click must add nothing: the expected list holds one "use" followed by one
    // "close", in that order.
    use.ProcessClickUse();
    EXPECT_EQ(calls, (std::vector<std::string>{"use", "close"}));
    Gameplay::Shop::UI::UseAmuletPopupViewModel cleared(
        environment, Product("dungeon_pass", false), [&] { calls.push_back("late use"); }, nullptr);
    // Once the callbacks are cleared, a click must not reach "late use", so the list stays at the
    // two entries from before.
    cleared.ClearCallbacks();
    cleared.ProcessClickUse();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace ShopTests
