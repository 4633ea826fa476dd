// The lootbox screens: the odds as the cards show them, the card's kinds of item, the popup's two modes, its
// closing on its own product's success, the opening through the server (once, only with a lootbox held, and
// a failure that leaves the count to the server) and the UI camera's perspective while the popups are up.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::Configs::LootboxGroup;
using Gameplay::Shop::Configs::LootboxItem;
using Gameplay::Shop::Configs::LootboxProductConfig;
using Gameplay::Shop::Lootboxes::LootboxGroupDrawer;
using Gameplay::Shop::Lootboxes::LootboxLayouts;
using Gameplay::Shop::Lootboxes::LootboxPurchasePopupView;
using Gameplay::Shop::Lootboxes::LootboxPurchasePopupViewModel;
using Gameplay::Shop::Lootboxes::LootboxRewardPopupView;
using Gameplay::Shop::Lootboxes::LootboxRewardPopupViewModel;
using Items = std::vector<GameShared::Config::ItemPair>;

// The game server's answer is held until the test gives it; everything else is recorded.
class LootboxEnvironment final : public Gameplay::Shop::Lootboxes::ILootboxScreensEnvironment {
public:
    // The id is recorded and the source armed before the coroutine suspends, so once a click has
    // reached this call the test can read `opened` and complete `answer` at a moment of its
    // choosing.
    Tasks::Task<Items> OpenRandomReward(std::string rewardId) override {
        opened.push_back(rewardId);
        // Each call replaces the source, so `answer` belongs to the latest request. It is empty
        // until the first one, and a test may touch it only after a request has gone out.
        answer.emplace();
        co_return co_await answer->Task();
    }
    Tasks::Task<void> RefreshPlayerProgress() override {
        ++refreshes;
        // The server's count overwrites the local one, whatever it was: with 2 held and
        // serverCount 1, a refresh leaves 1.
        if (held) held->SetCount(serverCount);
        co_return;
    }
    Tasks::Task<void> GiveReward(std::vector<Gameplay::Items::InventoryItemPair> items,
                                 bool notify) override {
        // One string per item, id then count, as in "gold 25".
        for (const auto& item : items) granted.push_back(item.Id() + " " + std::to_string(item.Count()));
        notified = notify;
        co_return;
    }
    // The id is ignored: whatever is asked for, the answer is the one `held` model, so a count set
    // on it is seen by all who hold it.
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> InventoryItem(const std::string&) override {
        return held;
    }
    const std::vector<LootboxGroup>& GetLootboxGroups(const std::string&) override { return groups; }
    // Makes plain items only, one for each pair and in the same order; equipment items have to be
    // built by the test itself.
    LootboxItems GetLootboxItems(const Items& items) override {
        LootboxItems made;
        for (const auto& item : items)
            made.push_back(std::make_shared<LootboxItem>(item.Id.Str(), item.Count));
        return made;
    }
    std::shared_ptr<Gameplay::Shop::PurchasingManager> Purchasing() override { return nullptr; }
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return nullptr; }
    void ShowLootboxPopup(std::shared_ptr<const LootboxProductConfig> product, const std::string& buttonId,
                          const std::string& windowId,
                          std::shared_ptr<Gameplay::Inventory::InventoryItemModel>, bool openForPurchase,
                          std::function<void()>) override {
        // Reads as "coffin_common_pack [button|window] buy". Empty ids leave "[|]", so a popup
        // shown without ids can be told from one with them.
        shownPopups.push_back(product->Id() + " [" + buttonId + "|" + windowId + "] " +
                              (openForPurchase ? "buy" : "open"));
    }
    void ShowRewardPopup(std::shared_ptr<const LootboxProductConfig>, LootboxItems items) override {
        rewardShown = items;
        rewardVisible = true;
    }
    // Raised by ShowRewardPopup and never lowered here; a test that hides the reward popup has to
    // reset the flag itself.
    bool IsRewardPopupVisible() override { return rewardVisible; }
    Engine::Camera* UICamera() override { return camera; }
    void PlaySound(::Core::Media::SoundId sound) override { sounds.push_back(sound); }
    void FireEvent(Services::Analytics::AnalyticEventId,
                   const Services::Analytics::AnalyticParameters&) override {}
    // The object is named after its asset id, which lets the tests tell by Name() which prefab a
    // card asked for.
    Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) override {
        return Engine::GameObject::Create(assetId, parent);
    }
    void DestroyObject(Engine::GameObject* object) override { Engine::Object::Destroy(object); }
    std::shared_ptr<Engine::Sprite> ItemIcon(const std::string&) override { return nullptr; }
    const Utils::ValueChangers::ColorsPreset* EquipmentLevelColors(std::int32_t) override { return nullptr; }
    const Utils::ValueChangers::ColorsPreset* SkillRarityColors(std::uint32_t) override { return nullptr; }
    void ShowInfo(const LootboxItem& item, Engine::Button*) override { info.push_back(item.ItemId); }
#if RV_DEVELOPER_COMMANDS
    void CheatPurchase(const std::string& productId) override {
        cheats.push_back(productId);
    }
#endif

    // Optional so that a source exists only once a request has been made, and so that emplace can
    // start a new one for the next request.
    std::optional<Tasks::TaskCompletionSource<Items>> answer;
    std::vector<std::string> opened;
    int refreshes = 0;
    // What RefreshPlayerProgress writes into `held`. It is kept apart from the local count so that
    // a test can make the two disagree.
    std::int32_t serverCount = 0;
    // One lootbox is held by default, enough for one opening; tests that need another count call
    // SetCount before they build a model.
    std::shared_ptr<Gameplay::Inventory::InventoryItemModel> held =
        std::make_shared<Gameplay::Inventory::InventoryItemModel>("coffin_common", 1);
    std::vector<LootboxGroup> groups;
    std::vector<std::string> granted;
    // Three states: empty means GiveReward was never called, otherwise it is the flag of the last
    // call. Comparing it with false therefore also fails when nothing was granted.
    std::optional<bool> notified;
    std::vector<std::string> shownPopups;
    // Empty until a reward popup is asked for, which differs from one shown with no items.
    std::optional<LootboxItems> rewardShown;
    bool rewardVisible = false;
    Engine::Camera* camera = nullptr;
    std::vector<::Core::Media::SoundId> sounds;
    std::vector<std::string> info;
    std::vector<std::string> cheats;
};

class LootboxScreensTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Only the environment made with the fixture gets a camera. It starts orthographic, so a
        // change to perspective can only come from the popups.
        environment->camera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
        environment->camera->SetOrthographic(true);
        // The product id and the inventory id differ on purpose in these tests: purchases, cheats
        // and shown popups are expected with "coffin_common_pack", the opening request with
        // "coffin_common".
        product->_productId = "coffin_common_pack";
        product->_inventoryItemId = "coffin_common";
        // Two different prefabs, so that a purchase card and a reward card can be told apart by
        // the object they create.
        product->_coffinPurchasePrefabId = "coffin_purchase";
        product->_coffinRewardPrefabId = "coffin_reward";
    }
    template <class T>
    T* View(const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<T>();
    }
    // Takes the environment and its `held` model as they are at the call, so a test that swaps the
    // environment must do it first. Every model has its own state, even over the same lootbox.
    std::shared_ptr<LootboxPurchasePopupViewModel> Model(bool openForPurchase) {
        return std::make_shared<LootboxPurchasePopupViewModel>(environment, product, "button", "window",
                                                               environment->held, openForPurchase, nullptr);
    }
    // As the screen manager shows a popup: both bound, then shown (subscribed the frame after).
    template <class TView, class TModel>
    void Show(TView& view, const std::shared_ptr<TModel>& model) {
        model->Bind(&view);
        view.Bind(model);
        view.SetVisible(true);
        Frames(1);
    }

    std::shared_ptr<LootboxEnvironment> environment = std::make_shared<LootboxEnvironment>();
    std::shared_ptr<LootboxProductConfig> product = std::make_shared<LootboxProductConfig>();
};

// Cut, not rounded: 129 of 1000 is 12.9% and must read 12%, where rounding would give 13%. In the
// same way 7 of 8 is 87.5% and reads 87%. The ends, 0 of 5 and 1 of 1, must come out as 0% and
// 100%.
TEST(LootboxGroupDrawerTest, TheOddsAreCutToAWholePerCent) {
    struct Case {
        float weight;
        float total;
        const char* shown;
    };
    const Case cases[] = {{1, 8, "12%"}, {129, 1000, "12%"}, {7, 8, "87%"}, {1, 1, "100%"}, {0, 5, "0%"}};
    for (const auto& c : cases) {
        const LootboxGroup group(c.weight, c.total, {});
        EXPECT_EQ(LootboxGroupDrawer::ProbabilityText("{0}%", group.Probability()), c.shown)
            << c.weight << "/" << c.total;
    }
}

TEST_F(LootboxScreensTest, TheCardShowsItsModelTheOddsOfEachGroupAndItsItemsByKind) {
    // Weight 1 of a total of 8 is 12.5%, shown as 12%. The group mixes a plain item with an
    // equipment item, so that the card has to pick a different view for each.
    environment->groups.emplace_back(
        1.0f, 8.0f,
        std::vector<std::shared_ptr<const LootboxItem>>{
            std::make_shared<LootboxItem>("gold", 25),
            std::make_shared<Gameplay::Shop::Configs::LootboxItemEquipment>("equip_jacket", 1, nullptr)});
    environment->groups.emplace_back(7.0f, 8.0f,
                                     std::vector<std::shared_ptr<const LootboxItem>>{
                                         std::make_shared<LootboxItem>("currency_blooddrop", 40)});
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("Root");
    auto* card = LootboxLayouts::Card(root->GetTransform(), "Card", environment, true, true);
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    // Stops the test here if no model was made, since the next line goes through the pointer.
    ASSERT_NE(card->CreatedLootboxInstance(), nullptr);
    EXPECT_EQ(card->CreatedLootboxInstance()->Name(), "coffin_purchase");
    const auto groups = card->contentCollection->Items();
    ASSERT_EQ(groups.size(), 2u);
    // The cast is the check of kind: it gives null when the collection built some other type of
    // drawer.
    auto* first = dynamic_cast<LootboxGroupDrawer*>(groups[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->probabilityText->GetText(), "12%");
    const auto items = first->contentCollection->Items();
    ASSERT_EQ(items.size(), 2u);
    auto* plain = dynamic_cast<Gameplay::Shop::Lootboxes::LootboxItemDrawer*>(items[0]);
    ASSERT_NE(plain, nullptr);
    // Plain items show their amount with a plus, equipment with an "x", as the "x1" further down.
    EXPECT_EQ(plain->count->GetText(), "+25");
    auto* equipment = dynamic_cast<Gameplay::Shop::Lootboxes::LootboxItemEquipmentView*>(items[1]);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->count->GetText(), "x1");
    EXPECT_EQ(dynamic_cast<LootboxGroupDrawer*>(groups[1])->probabilityText->GetText(), "87%");

    // The info button tells the item; a new draw replaces the model.
    plain->infoButton->OnClick().Invoke();
    EXPECT_EQ(environment->info, std::vector<std::string>{"gold"});
    // Kept only to be compared with the new pointer. It must not be dereferenced after Clear,
    // which may have destroyed the object.
    auto* firstModel = card->CreatedLootboxInstance();
    card->Clear();
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    Frames(1);
    EXPECT_NE(card->CreatedLootboxInstance(), firstModel);

    // The open button opens the held lootbox without ids; a card of another product logs and opens nothing.
    card->openButtons[0]->OnClick().Invoke();
    EXPECT_EQ(environment->shownPopups, std::vector<std::string>{"coffin_common_pack [|] open"});
    // An ordinary product, not a lootbox one, though it reaches Bind through the same interface;
    // the card has to find out the real type itself.
    auto other = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    other->_productId = "coins";
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(other));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "InAppProductConfig coins is not LootboxProductConfig"));
}

TEST_F(LootboxScreensTest, ThePopupShowsTheObjectsOfItsModeAndClosesOnlyForItsOwnProduct) {
    auto* view = View<LootboxPurchasePopupView>("LootboxPurchasePopupView");
    LootboxLayouts::PurchasePopup(*view, environment);
    // The same view serves both modes in turn, so the second pass also checks that binding
    // switches off the object the first pass left active.
    for (const bool buying : {true, false}) {
        SCOPED_TRACE(buying ? "buying" : "opening");
        Show(*view, Model(buying));
        EXPECT_EQ(view->purchaseState->ActiveSelf(), buying);
        EXPECT_EQ(view->openState->ActiveSelf(), !buying);
        view->SetVisible(false);
    }
    auto model = Model(true);
    Show(*view, model);
    auto another = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    another->_productId = "blood_pack_small";
    // Drops the lines of the earlier passes, so that what is found below was logged by the two
    // calls that follow.
    log->Clear();
    // The foreign product goes first, while the log holds no closing line; after the right product
    // has closed the popup this check could no longer tell anything. The closing itself is seen
    // only through its log line.
    view->OnConsumeProduct(another);
    EXPECT_FALSE(log->Contains("ProcessClickClose"));
    view->OnConsumeProduct(product);
    EXPECT_TRUE(log->Contains("ProcessClickClose"));
}

TEST_F(LootboxScreensTest, OpeningSendsOneRequestForAHeldLootboxAndShowsWhatCameOut) {
    struct Case {
        const char* name;
        std::int32_t held;
        bool answered;  // else the server fails
    };
    // Two are held in both answered and refused cases while the server says 1, so a final count of
    // 1 is reached by two routes; the number of refreshes tells which one was taken.
    const Case cases[] = {{"none held", 0, true}, {"opened", 2, true}, {"refused", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // A new environment for each case, so records don't carry over. It has no camera, which is
        // enough here because only models are driven and no view is shown.
        environment = std::make_shared<LootboxEnvironment>();
        environment->held->SetCount(c.held);
        environment->serverCount = 1;  // the refused request may still have reached the server
        auto model = Model(false);
        model->ProcessClickOpen();
        // The second click comes while the first request is still unanswered, and must not send
        // another: `opened` is expected to hold one id.
        model->ProcessClickOpen();
        if (c.held == 0) {
            EXPECT_TRUE(environment->opened.empty());
            // Without a request `answer` is empty, so the case has to end before the code below
            // completes it.
            continue;
        }
        EXPECT_EQ(environment->opened, std::vector<std::string>{"coffin_common"});
        if (c.answered)
            environment->answer->TrySetResult(Items{{"gold", 25}});
        else
            environment->answer->TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
        // Gives the code waiting on the answer a frame to run on before its results are checked.
        Frames(1);
        if (c.answered) {
            // 2 held less the 1 opened. With no refresh made, as checked below, the model has
            // taken it off itself.
            EXPECT_EQ(environment->held->Count(), 1);
            EXPECT_EQ(environment->granted, std::vector<std::string>{"gold 25"});
            EXPECT_EQ(environment->notified, false);
            // Must hold before the lines below look inside the optional and take its first item.
            ASSERT_TRUE(environment->rewardShown);
            ASSERT_EQ(environment->rewardShown->size(), 1u);
            EXPECT_EQ((*environment->rewardShown)[0]->ItemId, "gold");
            EXPECT_TRUE(log->Contains("ProcessClickClose"));
            EXPECT_EQ(environment->refreshes, 0);
        } else {
            // Open, nothing granted, the count the server's, and the button dead until the popup opens again.
            EXPECT_FALSE(log->Contains("ProcessClickClose"));
            EXPECT_TRUE(environment->granted.empty());
            EXPECT_FALSE(environment->rewardShown);
            EXPECT_EQ(environment->refreshes, 1);
            // Here the 1 is serverCount, written over the local 2 by the single refresh.
            EXPECT_EQ(environment->held->Count(), 1);
            // The flag stays up after a failure, and that is what makes the next click on this
            // model do nothing.
            EXPECT_TRUE(model->OpenInProgress());
            model->ProcessClickOpen();
            EXPECT_EQ(environment->opened.size(), 1u);
            // A new model, as a reopened popup would have, starts with its flag down. The
            // refreshed count of 1 still allows an opening, so a second request goes out.
            Model(false)->ProcessClickOpen();
            EXPECT_EQ(environment->opened.size(), 2u);
        }
    }
}

TEST_F(LootboxScreensTest, TheUICameraIsInPerspectiveUntilTheLastLootboxPopupHasHidden) {
    auto* popup = View<LootboxPurchasePopupView>("LootboxPurchasePopupView");
    LootboxLayouts::PurchasePopup(*popup, environment);
    auto* reward = View<LootboxRewardPopupView>("LootboxRewardPopupView");
    LootboxLayouts::RewardPopup(*reward, environment);

    // Hidden alone: back to orthographic.
    Show(*popup, Model(true));
    EXPECT_FALSE(environment->camera->Orthographic());
    // The camera is checked right after the call, with no frame between: hiding has to restore it
    // at once.
    popup->SetVisible(false);
    EXPECT_TRUE(environment->camera->Orthographic());

    // Hidden while the reward popup is up: it stays in perspective until that one hides.
    Show(*popup, Model(false));
    Show(*reward, std::make_shared<LootboxRewardPopupViewModel>(
                      environment, product,
                      Gameplay::Shop::Lootboxes::ILootboxScreensEnvironment::LootboxItems{
                          std::make_shared<LootboxItem>("gold", 25)}));
    // Set by hand, because Show binds the view directly and doesn't pass through ShowRewardPopup,
    // which would otherwise raise the flag.
    environment->rewardVisible = true;
    EXPECT_EQ(reward->contentCollection->Items().size(), 1u);
    // The reward popup's card takes the product's reward prefab, not the purchase one.
    EXPECT_EQ(reward->productCard->CreatedLootboxInstance()->Name(), "coffin_reward");
    popup->SetVisible(false);
    EXPECT_FALSE(environment->camera->Orthographic());
    // Lowered before the view hides, so that the environment no longer reports a reward popup when
    // the camera's fate is decided.
    environment->rewardVisible = false;
    reward->SetVisible(false);
    EXPECT_TRUE(environment->camera->Orthographic());
}

#if RV_DEVELOPER_COMMANDS
TEST_F(LootboxScreensTest, TheTestersButtonBuysTheCardsLootboxThroughTheCheat) {
    auto* view = View<LootboxPurchasePopupView>("LootboxPurchasePopupView");
    LootboxLayouts::PurchasePopup(*view, environment);
    Show(*view, Model(true));
    // Searched for among the children, so the test doesn't depend on where the layout puts the
    // button.
    auto* button =
        view->GetGameObject()->GetComponentInChildren<Gameplay::Shop::Lootboxes::CheatAddLootboxButton>();
    ASSERT_NE(button, nullptr);
    // Called directly instead of through a click; the product must come from the model bound to
    // the popup, as nothing is passed in.
    button->Execute();
    EXPECT_EQ(environment->cheats, std::vector<std::string>{"coffin_common_pack"});
    EXPECT_TRUE(log->Contains("CheatAddLootbox clicked: coffin_common_pack"));
}
#endif

}  // namespace
}  // namespace ShopTests
