/*
 * Checks the interaction actions that show or grant rewards and open purchase popups. Each action
 * gets a RecordingRewardEnvironment, which stores the arguments of its calls in lists and answers
 * from fields the test sets. The fixture supplies a chest as the interactable and a player as the
 * interactor, and Run executes an action against them, requiring it to complete at once. Work that
 * comes later, such as the toast after a blood flight, is reached by advancing frames afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::GameplaySystem::Actions;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::ItemID;
using Gameplay::Shop::Configs::InAppProductConfig;
using InteractionDoubles::FakeInteractable;
using InteractionDoubles::FakeInteractor;
using Items = std::vector<InventoryItemPair>;

// Records what the actions ask; the answers are the test's.
class RecordingRewardEnvironment final : public IRewardActionsEnvironment {
public:
    // One requested blood flight: from and to are the counter's start and end values, and position
    // is where the flight begins.
    struct Flow {
        Items items;
        float duration = 0.0f;
        Engine::Vector3 position;
        std::int32_t from = 0, to = 0;
        float counterDuration = 0.0f;
    };
    struct Grant {
        Items items;
        bool notify, healing, equipment;
    };
    struct LootboxPopup {
        std::string productId, buttonId, windowId, itemId;
        bool openForPurchase;
    };
    struct Amulet {
        Core::Gameplay::ImpactType type;
        std::string buttonId, windowId;
    };

    std::int32_t PlayerItemCount(const std::string& itemId) override {
        // Only blood has a stock; any other id counts as zero.
        return itemId == ItemID::CurrencyBlood ? bloodHeld : 0;
    }
    // There is no camera in these tests, so the actions must still ask for the flight when they
    // get null.
    Engine::Camera* GameplayCamera() override { return nullptr; }
    bool ShowFlowRewardFromTargetAnimation(
        const Items& items, float duration, const Gameplay::BloodVisuals::BloodTargetData& target,
        const Gameplay::BloodVisuals::CounterAnimationData& counter) override {
        // Recorded before the answer is given, so a refused flight still counts as one request.
        flows.push_back(
            {items, duration, target.Position, counter.From, counter.To, counter.AnimationDuration});
        return flowShown;
    }
    void ShowRewardNotification(const Items& items) override { toasts.push_back(items); }
    Tasks::Task<void> GiveReward(Items items, bool notify, bool healing, bool equipment) override {
        // Stored before the throw, so the test can see the arguments of a grant that fails.
        grants.push_back({std::move(items), notify, healing, equipment});
        throw std::runtime_error("the grant fails");
        // Never reached, but it makes this function a coroutine. Without it the exception would be
        // thrown straight at the caller instead of being kept in the returned task.
        co_return;
    }
    // The id prefix alone decides: "coffin_rare" is a lootbox and "gold" is not.
    bool IsLootbox(const InventoryItemPair& item) override { return item.Id().starts_with("coffin_"); }
    std::shared_ptr<const InAppProductConfig> LootboxProduct(const std::string& itemId) override {
        // Uses the real config lookup, so an item has a product only if the test registered one
        // through SetLootboxConfigs.
        return shop.GetLootboxProductConfig(itemId);
    }
    std::string CurrentLocationId() override { return "location1"; }
    void ShowLootboxPurchasePopup(std::shared_ptr<const InAppProductConfig> product,
                                  const std::string& buttonId, const std::string& windowId,
                                  const std::string& itemId, bool openForPurchase) override {
        // Reads the id through the pointer, so the popup may be requested only with a product that
        // was found.
        lootboxPopups.push_back({product->Id(), buttonId, windowId, itemId, openForPurchase});
    }
    void ShowAmuletPurchase(Core::Gameplay::ImpactType type, const std::string& buttonId,
                            const std::string& windowId) override {
        amulets.push_back({type, buttonId, windowId});
    }

    std::int32_t bloodHeld = 7;
    bool flowShown = true;
    Gameplay::Shop::Configs::InAppModuleConfig shop;
    std::vector<Flow> flows;
    std::vector<Items> toasts;
    std::vector<Grant> grants;
    std::vector<LootboxPopup> lootboxPopups;
    std::vector<Amulet> amulets;
};

class RewardInteractionActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* chest = Engine::GameObject::Create("Chest");
        // The actor id "chest_1" differs from the object name "Chest" on purpose of the checks:
        // the popup's button id uses the first, and the logged errors end with the second.
        auto* actor = chest->AddComponent<ActorDoubles::FakeActor>("chest_1");
        chest->GetTransform()->SetPosition({3.0f, 0.0f, 4.0f});
        interactable = chest->AddComponent<FakeInteractable>();
        interactable->actor = actor;
        interactor = Engine::GameObject::Create("Player")->AddComponent<FakeInteractor>();
    }

    // Runs an action on the chest. The completion check holds even for a reward whose toast is
    // still to come, because that wait is not part of the returned task. Result then rethrows an
    // error the action itself raised.
    template <class TAction>
    void Run(TAction& action) {
        auto task = action.Execute(InteractEventArgs(interactor, interactable), {});
        ASSERT_TRUE(task.IsCompleted()) << "the action completes at once";
        task.Result();
    }

    static std::shared_ptr<Core::Gameplay::Fields::ItemsValue> Value(Items items) {
        return std::make_shared<Core::Gameplay::Fields::ItemsValue>(std::move(items));
    }

    // Fills only the two fields these tests use: the product's own id and the inventory item it is
    // looked up by.
    static std::shared_ptr<const Gameplay::Shop::Configs::LootboxProductConfig> Product(std::string id,
                                                                                        std::string itemId) {
        auto product = std::make_shared<Gameplay::Shop::Configs::LootboxProductConfig>();
        product->_productId = std::move(id);
        product->_inventoryItemId = std::move(itemId);
        return product;
    }

    // Shared with the action under test. Tests that loop over cases replace it or clear its lists,
    // so that records do not add up.
    std::shared_ptr<RecordingRewardEnvironment> environment = std::make_shared<RecordingRewardEnvironment>();
    FakeInteractable* interactable = nullptr;
    FakeInteractor* interactor = nullptr;
};

TEST_F(RewardInteractionActionsTest, ActionsRefuseAMissingEnvironment) {
    EXPECT_THROW(ShowRewardAction(nullptr), std::invalid_argument);
    EXPECT_THROW(TakeRewardAction(nullptr), std::invalid_argument);
    EXPECT_THROW(ShowLootboxPurchaseAction(nullptr), std::invalid_argument);
    EXPECT_THROW(ShowAmuletPurchaseAction(nullptr), std::invalid_argument);
}

TEST_F(RewardInteractionActionsTest, ARewardWithoutBloodOrWithoutAFlightShowsTheToastAtOnce) {
    struct Case {
        const char* name;
        Items items;
        bool flowShown;
        std::size_t flows;
    };
    // Three ways to an immediate toast. The first two never ask for a flight, since their blood
    // adds up to less than 1; the third asks once and is told no.
    const std::vector<Case> cases{
        {"no blood", {{"gold", 5}}, true, 0u},
        {"blood counted below one", {{ItemID::CurrencyBlood, 0}, {"gold", 1}}, true, 0u},
        {"the flight cannot be shown", {{ItemID::CurrencyBlood, 3}}, false, 1u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingRewardEnvironment>();
        environment->flowShown = c.flowShown;
        ShowRewardAction action(environment);
        action.m_items = Value(c.items);
        Run(action);
        EXPECT_EQ(environment->flows.size(), c.flows);
        ASSERT_EQ(environment->toasts.size(), 1u);
        // The toast gets the whole list unchanged, including a blood pair with amount 0.
        EXPECT_EQ(environment->toasts[0], c.items);
        EXPECT_TRUE(environment->grants.empty()) << "showing grants nothing";
    }
}

TEST_F(RewardInteractionActionsTest, BloodFliesFromTheInteractableAndTheToastWaitsForTheTruncatedDuration) {
    struct Case {
        float duration;
        int toastAfterMs;
    };
    // 0.0015 s is 1.5 ms: truncated to 1, not rounded to 2.
    for (const Case c : {Case{2.0f, 2000}, Case{0.0015f, 1}}) {
        SCOPED_TRACE(c.duration);
        environment = std::make_shared<RecordingRewardEnvironment>();
        ShowRewardAction action(environment);
        // Blood is split over two pairs with gold between them, so the counter must sum: 7 held +
        // 3 + 2 = 12. Counting only the first pair would give 10.
        action.m_items = Value({{ItemID::CurrencyBlood, 3}, {"gold", 2}, {ItemID::CurrencyBlood, 2}});
        action.animationDuration = c.duration;
        Run(action);
        ASSERT_EQ(environment->flows.size(), 1u);
        const auto& flow = environment->flows[0];
        EXPECT_EQ(flow.from, 7);
        EXPECT_EQ(flow.to, 12) << "both blood pairs count";
        EXPECT_FLOAT_EQ(flow.duration, c.duration);
        EXPECT_FLOAT_EQ(flow.counterDuration, c.duration);
        EXPECT_EQ(flow.position, (Engine::Vector3{3.0f, 0.0f, 4.0f}));
        EXPECT_TRUE(environment->toasts.empty()) << "not before the flight";

        // Stops 0.4 ms short of the expected moment: at 1999.6 ms for the first case and at 0.6 ms
        // for the second.
        Frames(1, c.toastAfterMs / 1000.0f - 0.0004f);
        EXPECT_TRUE(environment->toasts.empty()) << "still flying";
        // Goes 0.4 ms past it. In the second case the clock is then at 1.4 ms, beyond the
        // truncated 1 ms but still short of 1.5 ms or a rounded 2 ms, so a toast now proves the
        // truncation.
        Frames(1, 0.0008f);
        // A frame of zero length gives the waiting code one more update without moving the clock.
        Frames(1, 0.0f);
        ASSERT_EQ(environment->toasts.size(), 1u);
        // All three pairs arrive as given; the two blood pairs are not merged.
        EXPECT_EQ(environment->toasts[0].size(), 3u);
    }
}

TEST_F(RewardInteractionActionsTest, TakeRewardGrantsWithItsFlagsAndLeavesAFailingGrantToItself) {
    for (const bool flags : {true, false}) {
        environment->grants.clear();
        TakeRewardAction action(environment);
        action.m_items = Value({{"gold", 4}});
        action.m_notify = flags;
        // Always the opposite of m_notify, so passing the two flags in the wrong order would fail
        // in both rounds.
        action.m_applyHealing = !flags;
        Run(action);  // the environment's grant throws: the action does not observe it
        // The failing grant was started exactly once, and its error did not come out of Run.
        ASSERT_EQ(environment->grants.size(), 1u);
        const auto& grant = environment->grants[0];
        EXPECT_EQ(grant.items, (Items{{"gold", 4}}));
        EXPECT_EQ(grant.notify, flags);
        EXPECT_EQ(grant.healing, !flags);
        // The equipment flag is false in both rounds, whatever the other two are.
        EXPECT_FALSE(grant.equipment);
    }
}

TEST_F(RewardInteractionActionsTest, TheLootboxStandOffersOnlyTheFirstLootboxWithAProduct) {
    // Registered in the opposite order to the item list below, so the result shows which order
    // counts: the items decide, and coffin_rare wins although pack_common is registered first.
    // Gold is passed over because it is no lootbox.
    environment->shop.SetLootboxConfigs(
        {Product("pack_common", "coffin_common"), Product("pack_rare", "coffin_rare")});
    ShowLootboxPurchaseAction action(environment);
    action.m_items = Value({{"gold", 1}, {"coffin_rare", 1}, {"coffin_common", 1}});
    action.m_openForPurchase = true;
    Run(action);
    ASSERT_EQ(environment->lootboxPopups.size(), 1u);
    const auto& popup = environment->lootboxPopups[0];
    EXPECT_EQ(popup.productId, "pack_rare");
    EXPECT_EQ(popup.itemId, "coffin_rare");
    EXPECT_EQ(popup.buttonId, "chest_1") << "the interactable's actor id";
    EXPECT_EQ(popup.windowId, "location1");
    EXPECT_TRUE(popup.openForPurchase);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(RewardInteractionActionsTest, AMissingLootboxOrProductIsLoggedAndShowsNothing) {
    struct Case {
        Items items;
        const char* logged;
    };
    environment->shop.SetLootboxConfigs({Product("pack_common", "coffin_common")});
    // In the second case coffin_common has a product but stands behind coffin_legendary, which has
    // none. Nothing is shown, so the search ends at the first lootbox item and does not go on to a
    // later one that could be sold.
    for (const auto& c : {Case{{{"gold", 1}}, "Lootbox item not found Chest"},
                          Case{{{"coffin_legendary", 1}, {"coffin_common", 1}},
                               "Product not found coffin_legendary Chest"}}) {
        SCOPED_TRACE(c.logged);
        log->Clear();
        ShowLootboxPurchaseAction action(environment);
        // The environment is kept for both cases, so the empty popup list is checked over
        // everything run so far, while the log starts fresh each time.
        action.m_items = Value(c.items);
        Run(action);
        EXPECT_TRUE(environment->lootboxPopups.empty());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged)) << testing::PrintToString(log->Lines());
    }
}

TEST_F(RewardInteractionActionsTest, TheAmuletOfferNamesTheImpactAndTheLocationButton) {
    ShowAmuletPurchaseAction action(environment);
    action.m_impactType = Core::Gameplay::ImpactType::Sun;
    Run(action);
    ASSERT_EQ(environment->amulets.size(), 1u);
    EXPECT_EQ(environment->amulets[0].type, Core::Gameplay::ImpactType::Sun);
    // Both names are fixed texts: neither the actor id "chest_1" nor the current location
    // "location1" is used, unlike in the lootbox popup.
    EXPECT_EQ(environment->amulets[0].buttonId, "Interact");
    EXPECT_EQ(environment->amulets[0].windowId, "Location");
}

TEST_F(RewardInteractionActionsTest, TheItemActionsRequireTheirItems) {
    auto* object = Engine::GameObject::Create("Stand");
    ShowRewardAction show(environment);
    TakeRewardAction take(environment);
    ShowLootboxPurchaseAction lootbox(environment);
    show.Validate(object);
    take.Validate(object);
    lootbox.Validate(object);
    // One error from each of the three actions. Validate reports through the log and does not
    // throw, so all three calls are reached.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 3u);

    // The count covers everything logged since the last clear, so the three expected errors have
    // to go before zero can be checked.
    log->Clear();
    // All three actions share one value object, which is enough because validation is the only
    // thing run here.
    show.m_items = take.m_items = lootbox.m_items = Value({{"gold", 1}});
    show.Validate(object);
    take.Validate(object);
    lootbox.Validate(object);
    // The amulet action has no items to require, so it passes without any setup.
    ShowAmuletPurchaseAction(environment).Validate(object);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace CoreTests
