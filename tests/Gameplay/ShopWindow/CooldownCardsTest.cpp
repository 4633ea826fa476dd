// The shop's cards with a cooldown: the ads card claims its reward for a watched advertisement (or without
// one for a VIP player), blocks its buttons while a claim runs, handles the server's refusals and follows
// the reward's period; the amulet card shows the protection's countdown and uses the amulet.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/ShopWindow/AdsProductCard.h"
#include "Gameplay/ShopWindow/AmuletCard.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopWindowTests {
namespace {

using Gameplay::Shop::Configs::ProductConfigType;
using Gameplay::ShopWindow::ItemCooldownState;
using std::chrono::milliseconds;
using Product = std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>;

// Both id fields get the same value, so a card's claim is recorded as "ads_1" whichever of the two
// it reads, and only the type tells an ads product from a plain one. The inventory item matters to
// the amulet card alone.
Product Make(ProductConfigType type, const std::string& id, const std::string& inventoryItem = "") {
    auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    product->_productConfigType = type;
    product->_productId = id;
    product->_adsProductId = id;
    product->_inventoryItemId = inventoryItem;
    return product;
}

// The tests steer this double through its public fields and read what the card did, in order, from
// `calls`. Nothing in it suspends unless `hold` is set, so the tests can check the result right
// after a click.
class AdsEnvironment final : public Gameplay::ShopWindow::IAdsProductCardEnvironment {
public:
    std::shared_ptr<Gameplay::Inventory::RewardForAdModel> RewardForAd(const std::string& id) override {
        // The entry is made on the first request and shared from then on, so a test can change the
        // very object that the card watches. The id of a later request is ignored.
        if (!entry) entry = std::make_shared<Gameplay::Inventory::RewardForAdModel>(id, 0);
        return entry;
    }
    // Zero leaves the card ready and a positive time puts it in cooldown. A change of `left`
    // raises no event by itself.
    milliseconds TimeToUnlock(const std::string&) override { return left; }
    milliseconds Period(const std::string&) override { return std::chrono::hours(24); }
    bool HasVip() override { return vip; }
    // An empty optional reports an advertisement that was not watched to its end. The attempt is
    // recorded before that is decided, so it shows up in both cases.
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowAd(
        Gameplay::Ads::AdType type) override {
        calls.push_back("ad " + std::to_string(static_cast<int>(type)));
        if (!watched) co_return std::nullopt;
        co_return GameShared::User::Data::AdWatchedData{};
    }
    Tasks::Task<void> TakeItem(std::string id,
                               std::optional<GameShared::User::Data::AdWatchedData> data) override {
        // Recorded ahead of the wait and the refusal, so a claim that is held or refused still
        // counts as one that was sent.
        calls.push_back("take " + id + (data ? " with ad" : " without ad"));
        // Suspends the claim until the test completes `release`, which is how a test gets a claim
        // that is still running after the click returned.
        if (hold) co_await release->Task();
        if (refusal) throw GameShared::ExceptionWithCode(*refusal, "refused");
    }
    Tasks::Task<void> RefreshPlayerProgress() override {
        calls.push_back("refresh");
        co_return;
    }

    std::shared_ptr<Gameplay::Inventory::RewardForAdModel> entry;
    milliseconds left{0};
    bool vip = false;
    bool watched = true;
    bool hold = false;
    std::shared_ptr<Tasks::TaskCompletionSource<void>> release =
        std::make_shared<Tasks::TaskCompletionSource<void>>();
    std::optional<GameShared::RpcErrorCode> refusal;
    std::vector<std::string> calls;
};

class CooldownCardsTest : public CoreTests::EngineFixture {
protected:
    // Creates a named child with a RectTransform and returns the component added to it, so a
    // card's field can be filled in one expression.
    template <class T>
    T* ChildOf(Engine::Component& parent, const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent.GetTransform())
            ->AddComponent<T>();
    }
    Engine::GameObject* ObjectUnder(Engine::Component& parent, const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent.GetTransform());
    }
    // The order is a contract with the tests: index 0 is the Ready look and index 1 the Cooldown
    // look. Each look has one state and one object, which is the object that Shows() reads.
    template <class TCard>
    void AddLooks(TCard& card,
                  std::vector<::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>>& looks) {
        for (auto state : {ItemCooldownState::Ready, ItemCooldownState::Cooldown}) {
            ::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState> look;
            look._states = state;
            look._stateObjects = {
                ObjectUnder(card, state == ItemCooldownState::Ready ? "Ready" : "Cooldown")};
            looks.push_back(look);
        }
    }
    // The card receives the `ads` of this moment, so a test that wants a fresh environment must
    // replace `ads` before calling this. The looks, containers and buttons are all set before the
    // caller binds a product.
    Gameplay::ShopWindow::AdsProductConfigDrawer* AdsCard() {
        auto* card = Engine::GameObject::Create<Engine::RectTransform>("Ads")
                         ->AddComponent<Gameplay::ShopWindow::AdsProductConfigDrawer>(ads);
        AddLooks(*card, card->_stateVisuals);
        card->_adsButtonContainer = ObjectUnder(*card, "AdsButtons");
        card->_vipButtonContainer = ObjectUnder(*card, "VipButtons");
        card->_getButtons = {ChildOf<Engine::Button>(*card, "Get")};
        return card;
    }
    // Raises the click event of the card's single button directly, so what happens next depends on
    // the card's listeners and its own block.
    static void Click(Gameplay::ShopWindow::AdsProductConfigDrawer& card) {
        card._getButtons[0]->OnClick().Invoke();
    }
    static bool Shows(const ::Core::UI::Drawers::UIContentStateVisual<ItemCooldownState>& look) {
        return look._stateObjects[0]->ActiveSelf();
    }

    std::shared_ptr<AdsEnvironment> ads = std::make_shared<AdsEnvironment>();
};

TEST_F(CooldownCardsTest, TheAdsCardClaimsForAWatchedAdvertisementOrWithoutOneForVip) {
    struct Case {
        const char* name;
        bool vip;
        bool watched;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{
        {"VIP: no advertisement", true, false, {"take ads_1 without ad"}},
        {"watched", false, true, {"ad 2", "take ads_1 with ad"}},
        {"not watched: no claim", false, false, {"ad 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new environment for each case starts with an empty `calls`; otherwise the second case
        // would also see the first one's "take ads_1 without ad".
        ads = std::make_shared<AdsEnvironment>();
        ads->vip = c.vip;
        ads->watched = c.watched;
        auto* card = AdsCard();
        card->Bind(Make(ProductConfigType::AdsProduct, "ads_1"));
        // Exactly one of the two containers shows: the VIP one for a VIP player, the ads one for
        // everybody else.
        EXPECT_EQ(card->_vipButtonContainer->ActiveSelf(), c.vip);
        EXPECT_EQ(card->_adsButtonContainer->ActiveSelf(), !c.vip);
        Click(*card);
        EXPECT_EQ(ads->calls, c.calls);
        // The block is lifted on each of the three paths, including the one that ends after the
        // advertisement without any claim.
        EXPECT_FALSE(card->IsButtonBlocked());
    }
}

TEST_F(CooldownCardsTest, AClickWhileAClaimRunsDoesNothing) {
    ads->hold = true;
    auto* card = AdsCard();
    card->Bind(Make(ProductConfigType::AdsProduct, "ads_1"));
    // This click stops inside TakeItem, after both of its calls were recorded. The next one finds
    // the card blocked and adds nothing, so the list still has two entries.
    Click(*card);
    Click(*card);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ad 2", "take ads_1 with ad"}));
    EXPECT_TRUE(card->IsButtonBlocked());
    // Completing the source resumes the claim within this call, which is why the block can be
    // checked on the next line without any waiting.
    ads->release->TrySetResult();
    EXPECT_FALSE(card->IsButtonBlocked());
    ads->hold = false;
    Click(*card);
    // Two calls from the first click and two from the third make four; the second click added
    // none.
    EXPECT_EQ(ads->calls.size(), 4u);
}

TEST_F(CooldownCardsTest, OnlyANotAllowedRefusalRefreshesTheProgress) {
    struct Case {
        GameShared::RpcErrorCode code;
        bool refreshed;
    };
    for (const auto& c : std::vector<Case>{{GameShared::RpcErrorCode::NotAllowed, true},
                                           {GameShared::RpcErrorCode::NotFound, false}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        ads = std::make_shared<AdsEnvironment>();
        // VIP skips the advertisement, so the claim is the first call and `calls` can't be empty
        // when back() is read below.
        ads->vip = true;
        ads->refusal = c.code;
        // The log outlives a case. Without clearing it, the NotFound case would still find the
        // refresh message of the NotAllowed case.
        log->Clear();
        auto* card = AdsCard();
        card->Bind(Make(ProductConfigType::AdsProduct, "ads_1"));
        Click(*card);
        EXPECT_EQ(ads->calls.back() == "refresh", c.refreshed);
        EXPECT_EQ(log->Contains("Ads product ads_1 NotAllowed, refresh player progress"), c.refreshed);
        // A NotAllowed refusal is an expected outcome and leaves no error in the log, whereas
        // another code is logged as an error.
        EXPECT_EQ(log->Lines(Engine::LogType::Error).empty(), c.refreshed);
        EXPECT_FALSE(card->IsButtonBlocked());
    }
}

TEST_F(CooldownCardsTest, TheAdsCardFollowsThePeriodOfItsReward) {
    auto* card = AdsCard();
    card->Bind(Make(ProductConfigType::AdsProduct, "ads_1"));
    EXPECT_EQ(card->State(), ItemCooldownState::Ready);
    EXPECT_TRUE(Shows(card->_stateVisuals[0]));
    EXPECT_FALSE(Shows(card->_stateVisuals[1]));
    // The reward taken in this period: the card redraws on the entry's change.
    ads->left = std::chrono::hours(3);
    // The remaining time has to be set first, because the card reads it while it handles this
    // change. The value 7 is arbitrary here: the double answers with `left` whatever the entry
    // holds.
    ads->entry->LastPeriodBuy.SetValue(7);
    EXPECT_EQ(card->State(), ItemCooldownState::Cooldown);
    EXPECT_FALSE(Shows(card->_stateVisuals[0]));
    EXPECT_TRUE(Shows(card->_stateVisuals[1]));

    // The second card shares the environment with the first, which was never clicked, so `calls`
    // must still be empty at the end.
    auto* other = AdsCard();
    other->Bind(Make(ProductConfigType::Product, "plain"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Item plain is not ads product"));
    EXPECT_EQ(other->State(), ItemCooldownState::None);
    Click(*other);
    EXPECT_EQ(ads->calls, std::vector<std::string>{}) << "a card of another kind listens to no button";
}

// State() is constant, so the card can move between ready and cooldown only by comparing `end`
// with the environment's server time.
class TestAmulet final : public Gameplay::Amulets::ImpactProtectionAmulet {
public:
    AmuletState State() const override { return AmuletState{}; }
    Wire::DateTime EndTime() const override { return end; }
    Wire::TimeSpan Duration() const override { return std::chrono::hours(2); }
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> Currency() const override { return currency; }
    Wire::DateTime end{};
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> currency =
        std::make_shared<Gameplay::Inventory::InventoryItemModel>("amulet_fire", 2);
};

class AmuletEnvironment final : public Gameplay::ShopWindow::IAmuletCardEnvironment {
public:
    std::shared_ptr<Gameplay::Amulets::ImpactProtectionAmulet> GetAmulet(const std::string& id) override {
        // Answers to the inventory item's id only. The product's id, "amulet_fire_pack", would
        // give null, so the card has to look the amulet up by the item.
        return id == "amulet_fire" ? amulet : nullptr;
    }
    void UseAmulet(const std::shared_ptr<Gameplay::Amulets::ImpactProtectionAmulet>& used,
                   const std::shared_ptr<Gameplay::Inventory::InventoryItemModel>& currency,
                   const std::string& buttonId, const std::string& windowId) override {
        // The record tells by pointer whether the card passed on the same amulet it was given, and
        // adds the currency's id and the two ids of the opener.
        uses.push_back(std::string(used == amulet ? "amulet" : "other") + " " +
                       (currency ? currency->Id() : "") + " " + buttonId + " " + windowId);
    }
    Wire::DateTime ServerTime() override { return now; }
    std::shared_ptr<TestAmulet> amulet = std::make_shared<TestAmulet>();
    // A fixed clock keeps the countdown independent of the machine's time: the test places the end
    // of the protection before or after hour 1000.
    Wire::DateTime now{std::chrono::hours(1000)};
    std::vector<std::string> uses;
};

TEST_F(CooldownCardsTest, TheAmuletCardCountsDownTheProtectionAndUsesTheAmulet) {
    auto environment = std::make_shared<AmuletEnvironment>();
    auto* card = Engine::GameObject::Create<Engine::RectTransform>("Amulet")
                     ->AddComponent<Gameplay::ShopWindow::AmuletCardInventoryDrawer>(environment);
    AddLooks(*card, card->stateVisuals);
    card->useButtons = {ChildOf<Engine::Button>(*card, "Use")};
    // The end is at 999 h 59 min against a server time of 1000 h, so the protection is over and
    // the amulet can be used.
    environment->amulet->end = environment->now - std::chrono::minutes(1);
    card->Bind(Make(ProductConfigType::Product, "amulet_fire_pack", "amulet_fire"));
    EXPECT_EQ(card->State(), ItemCooldownState::Ready);

    // Protecting: the state follows the amulet's change.
    environment->amulet->end = environment->now + std::chrono::minutes(30);
    // Moving `end` to 1000 h 30 min is silent; the card recalculates its state on this event.
    environment->amulet->OnStateChanged.Invoke({});
    EXPECT_EQ(card->State(), ItemCooldownState::Cooldown);
    EXPECT_TRUE(Shows(card->stateVisuals[1]));

    card->useButtons[0]->OnClick().Invoke();
    EXPECT_EQ(environment->uses, std::vector<std::string>{"amulet amulet_fire Use Inventory"});
}

}  // namespace
}  // namespace ShopWindowTests
