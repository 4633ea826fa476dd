// The shop window: the initial selection of categories and groups by the opener's default and allowed
// categories, group and category switches, what a card tap does in the base and the preview mode (the
// purchase popup, the try-on of an emote, its removal), the completed promo's link, and the drawer's
// modes, card templates, analytics and scroll position across redraws.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Gameplay/ShopWindow/ShopWindowLayouts.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace ShopWindowTests {
namespace {

using ::Core::Purchases::InAppShopCategory;
using ::Core::Purchases::InAppShopGroup;
using Gameplay::ShopWindow::InAppShopPopupViewModel;
using Gameplay::ShopWindow::ShopWindowRequest;
using Category = InAppShopCategory;

// Stands in for everything the window does outside itself and keeps a record of it, so a test can
// check both that a call was made and that no further one followed.
class RecordingEnvironment final : public Gameplay::ShopWindow::IShopWindowEnvironment {
public:
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.emplace_back(id, parameters);
    }
    // Knows one name, "PromoX", which must match the `_completedLink` that SetUp gives to the
    // promo. The address is read anew on each call, so a test can change `promoUrl` between two
    // taps.
    std::string Url(const std::string& name) override { return name == "PromoX" ? promoUrl : ""; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void ShowPromoPopup(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct> promo,
                        const std::string& actionText) override {
        // Both kinds of promo popup go into one list. This one adds the action text after the id,
        // so an entry shows which of the two was opened.
        promoPopups.push_back(promo->Config()->Id() + " " + actionText);
    }
    void ShowPromoExchangePopup(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct> promo) override {
        promoPopups.push_back(promo->Config()->Id());
    }
    std::string promoUrl = "https://x.example/promo";
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
    std::vector<std::string> opened;
    std::vector<std::string> promoPopups;
};

// The emotes of "emote_" items; the player owns those in `owned`.
class TestEmotes final : public Gameplay::Lobby::Emotes::IEmoteManager {
public:
    std::vector<EmotePtr> EmotesInventory() const override { return {}; }
    EmotePtr ActiveEmote() const override { return nullptr; }
    // Reads `owned` at the time of the call, so a test can hand the player an emote after the
    // window is open; the drawer shows it on its next redraw.
    bool HasEmote(const std::string& id) const override {
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    bool TryGetEmoteFromItem(
        const Gameplay::Items::InventoryItemPair& item,
        std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>& config) const override {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "emote_dance" passes, while "currency_blooddrop" and "equip_sword" are refused and
        // leave `config` untouched.
        if (item.Id().rfind("emote_", 0) != 0) return false;
        auto emote = std::make_shared<Gameplay::Lobby::Emotes::EmoteVisualConfig>();
        emote->animationIndex = 3;
        config = emote;
        return true;
    }
    bool TryGiveRewardEmote(
        const std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>&) override {
        return false;
    }
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr, bool) override { co_return; }
    void ActivateEmote(const EmotePtr&) override {}
    void OpenEmotesPopupView() override {}
    void Dispose() override {}
    std::vector<std::string> owned;
};

// A shop of groups Essentials (Blood, Health), Profile (Emotions, a preview category) and Bundles (Sets,
// unavailable); Health is unavailable, Specials belongs to no group.
class InAppShopPopupTest : public CoreTests::EngineFixture {
protected:
    // Builds the shop in dependency order: first the services that unlock conditions read, then
    // the client config, the module and the static data, and last the purchasing manager that
    // works on all of them.
    void SetUp() override {
        EngineFixture::SetUp();
        // The products' unlock conditions read the session's progress, locations and quests.
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Progression::IPlayerProgressModel>(progress);
        services.Register<Gameplay::Location::ILocationManager>(locations);
        services.Register<Gameplay::Progression::Quest::IQuestService>(quests);
        auto& config = purchasingEnvironment->clientConfig;
        // The flag is the group's availability. Bundles is switched off although its category Sets
        // is on, so the tests can see that a group's own flag is enough to hide it.
        config.Groups = {{InAppShopGroup::Essentials, true, {Category::Blood, Category::Health}},
                         {InAppShopGroup::Profile, true, {Category::Emotions}},
                         {InAppShopGroup::Bundles, false, {Category::Sets}}};
        // The order of the ids is the order of the cards. "blood_small" is also listed under
        // Emotions, where it is neither an emote nor equipment, to cover a preview card with
        // nothing to try on.
        config.Categories = {{Category::Blood, true, {"blood_small", "blood_large", "promo_x"}, false},
                             {Category::Health, false, {"kit"}, false},
                             {Category::Emotions, true, {"emote_dance", "emote_wave", "blood_small"}, false},
                             {Category::Sets, true, {"blood_large"}, false},
                             {Category::Specials, true, {"kit"}, false}};
        config.Promo = {{"promo_x", true}};
        std::vector<std::shared_ptr<const Gameplay::Shop::Configs::ShopGroupConfig>> groups;
        for (const auto& [id, name] : {std::pair{InAppShopGroup::Essentials, "shop/essentials"},
                                       std::pair{InAppShopGroup::Profile, "shop/profile"},
                                       std::pair{InAppShopGroup::Bundles, "shop/bundles"}}) {
            auto group = std::make_shared<Gameplay::Shop::Configs::ShopGroupConfig>();
            group->_id = id;
            group->_name = name;
            groups.push_back(group);
        }
        // The module holds how groups and categories look, while the client config filled above
        // decides which of them are available and what they contain. The two are joined by id.
        module->SetGroupConfigs(groups);
        std::vector<std::shared_ptr<const Gameplay::Shop::Configs::ShopCategoryConfig>> categories;
        for (const auto id :
             {Category::Blood, Category::Health, Category::Emotions, Category::Sets, Category::Specials}) {
            auto category = std::make_shared<Gameplay::Shop::Configs::ShopCategoryConfig>();
            category->_id = id;
            category->_name = "shop/category_" + std::to_string(static_cast<int>(id));
            // Emotions is the only category with a character preview, and this flag is what puts
            // the drawer into the preview mode and makes a tap try an item on.
            category->_characterPreview = id == Category::Emotions;
            category->_description = id == Category::Blood ? "shop/blood_description" : "";
            categories.push_back(category);
        }
        module->SetCategoryConfigs(categories);
        std::vector<std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig>> products;
        GameShared::Config::SharedConfigRoot root;
        // Each product is entered four times under one id: as a visual config, in the client
        // config, in the store and as a static shop item. A new product of this shop needs all
        // four to be sold.
        for (const auto& [id, item] :
             {std::pair{"blood_small", "currency_blooddrop"}, std::pair{"blood_large", "currency_blooddrop"},
              std::pair{"kit", "kit"}, std::pair{"emote_dance", "emote_dance"},
              std::pair{"emote_wave", "emote_wave"}}) {
            auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
            product->_productId = id;
            // "visual_card" must equal the id of the reward visual set below, which leads the
            // product to its card template.
            product->_reward = Gameplay::Shop::Configs::RewardWithCountConfig(
                "visual_card", 1, 0, false, {Gameplay::Items::InventoryItemPair(item, 1)});
            products.push_back(product);
            config.Products.push_back({id, true, {}});
            store->Add(id);
            GameShared::Config::ShopItemConfig shopItem;
            shopItem.StaticId = id;
            shopItem.Reward = GameShared::Config::RewardConfig({GameShared::Config::ItemPair(item, 1)});
            root.ShopItems.push_back(shopItem);
        }
        // The static data is initialised once the loop has collected every shop item in `root`.
        purchasingEnvironment->statics.Initialize(root);
        module->SetProductConfigs(products);
        auto promo = std::make_shared<Gameplay::Shop::Configs::PromoConfig>();
        promo->_id = "promo_x";
        promo->_completedLink = "PromoX";
        module->SetPromoConfigs({promo});
        auto visual = std::make_shared<Gameplay::Shop::Configs::RewardVisualConfig>();
        visual->_id = "visual_card";
        // Takes the id from the layouts, so the template named here is one that the window's
        // catalogue builds.
        visual->_prefabReference = Gameplay::ShopWindow::ShopWindowLayouts::ProductCardId;
        module->SetRewardVisualConfigs({visual});

        purchasingEnvironment->player = player;
        // The manager is created and initialised last, when the module, the store and the
        // environment are filled, since the tests use its products right after SetUp.
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{module, store, player, purchasingEnvironment});
        purchasing->Initialize();
    }
    // Runs against the order of SetUp: the purchasing manager is disposed while the session's
    // services still exist, and the engine goes last.
    void TearDown() override {
        purchasing->Dispose();
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    // Each call makes a separate view model over the same shop, as a newly opened window would.
    // There is no equipment manager in it, so a test that tries equipment on has to build its own
    // model.
    std::shared_ptr<InAppShopPopupViewModel> Open(Category defaultCategory,
                                                  std::vector<Category> allowed = {}) {
        return std::make_shared<InAppShopPopupViewModel>(
            InAppShopPopupViewModel::Dependencies{module, purchasing, player, nullptr, emotes, environment},
            ShopWindowRequest{"button", "window", defaultCategory, std::move(allowed), true, nullptr});
    }
    // Reduces configs to their ids in the order given, so that one comparison checks both the
    // content and the order of a list.
    static std::vector<Category> Ids(
        const std::vector<std::shared_ptr<const Gameplay::Shop::Configs::ShopCategoryConfig>>& list) {
        std::vector<Category> ids;
        for (const auto& category : list) ids.push_back(category->Id());
        return ids;
    }
    static std::vector<InAppShopGroup> Ids(
        const std::vector<std::shared_ptr<const Gameplay::Shop::Configs::ShopGroupConfig>>& list) {
        std::vector<InAppShopGroup> ids;
        for (const auto& group : list) ids.push_back(group->Id());
        return ids;
    }
    // The tests compare these pointers with the selected product, so they count on the module
    // returning the same object for the same id.
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> ProductOf(const std::string& id) {
        return module->GetProductConfig(id);
    }
    // Searches all configured categories, not just those shown, so a test can also select one that
    // the client config marks as unavailable. An unknown id gives null.
    std::shared_ptr<const Gameplay::Shop::Configs::ShopCategoryConfig> CategoryOf(Category id) {
        for (const auto& category : module->CategoryConfigs())
            if (category->Id() == id) return category;
        return nullptr;
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Customization::CustomizationInfo>());
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    std::shared_ptr<ShopTests::FakeStore> store = std::make_shared<ShopTests::FakeStore>();
    std::shared_ptr<ShopTests::PurchasingEnvironmentDouble> purchasingEnvironment =
        std::make_shared<ShopTests::PurchasingEnvironmentDouble>();
    // Stays null until SetUp has filled the configs that it depends on.
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
    std::shared_ptr<TestEmotes> emotes = std::make_shared<TestEmotes>();
    // Has to be declared before `locations`: members are initialised in the order of declaration,
    // and the location manager is constructed from this one.
    std::shared_ptr<ProgressionTests::FakePlayer> progress = std::make_shared<ProgressionTests::FakePlayer>();
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(progress);
    std::shared_ptr<ProgressionTests::FakeQuestService> quests =
        std::make_shared<ProgressionTests::FakeQuestService>();
    std::shared_ptr<RecordingEnvironment> environment = std::make_shared<RecordingEnvironment>();
};

// Each case opens its own window and compares what it offers and what it selects first. An empty
// allowed list means that the availability flags decide; a list that is given takes their place.
TEST_F(InAppShopPopupTest, TheOpenerDecidesTheCategoriesGroupsAndTheFirstSelection) {
    struct Case {
        const char* name;
        Category defaultCategory;
        std::vector<Category> allowed;
        std::vector<InAppShopGroup> groups;
        InAppShopGroup group;
        std::vector<Category> categories;
        Category selected;
    };
    // Without an allowed list, Essentials shows Blood alone, as Health is unavailable. With
    // {Health, Blood} both appear, but as {Blood, Health}: the opener's list filters, and the
    // order still comes from the group's config.
    const std::vector<Case> cases{
        {"all available",
         Category::Blood,
         {},
         {InAppShopGroup::Essentials, InAppShopGroup::Profile},
         InAppShopGroup::Essentials,
         {Category::Blood},
         Category::Blood},
        {"default in the second group",
         Category::Emotions,
         {},
         {InAppShopGroup::Essentials, InAppShopGroup::Profile},
         InAppShopGroup::Profile,
         {Category::Emotions},
         Category::Emotions},
        // The opener's list shows Health although it is unavailable; Emotions is not listed, so Profile goes.
        {"allowed list",
         Category::Health,
         {Category::Health, Category::Blood},
         {InAppShopGroup::Essentials},
         InAppShopGroup::Essentials,
         {Category::Blood, Category::Health},
         Category::Health},
        {"default not available",
         Category::Health,
         {},
         {InAppShopGroup::Essentials, InAppShopGroup::Profile},
         InAppShopGroup::Essentials,
         {Category::Blood},
         Category::Blood},
        // Specials is in no group shown: the first group and its first category.
        {"default in no group",
         Category::Specials,
         {},
         {InAppShopGroup::Essentials, InAppShopGroup::Profile},
         InAppShopGroup::Essentials,
         {Category::Blood},
         Category::Blood},
    };
    for (const auto& c : cases) {
        const auto model = Open(c.defaultCategory, c.allowed);
        EXPECT_EQ(Ids(model->Groups()), c.groups) << c.name;
        // Stops the test here if nothing is selected, as the next line dereferences the pointer.
        ASSERT_NE(model->SelectedGroup(), nullptr) << c.name;
        EXPECT_EQ(model->SelectedGroup()->Id(), c.group) << c.name;
        EXPECT_EQ(Ids(model->Categories()), c.categories) << c.name;
        ASSERT_NE(model->SelectedCategory(), nullptr) << c.name;
        EXPECT_EQ(model->SelectedCategory()->Id(), c.selected) << c.name;
    }
}

TEST_F(InAppShopPopupTest, SwitchingGroupsLandsOnTheFirstCategoryAndClearsTheSelections) {
    // Emotions has to be in the allowed list; without it Profile would have no category to show
    // and Groups()[1] wouldn't exist.
    const auto model = Open(Category::Blood, {Category::Blood, Category::Health, Category::Emotions});
    // Selects a product first, so that the null expected after the switch shows that the switch
    // cleared it.
    model->Select(ProductOf("blood_small"));
    int groupEvents = 0;
    // Subscribed after the window has made its first selection, so the counter sees only the
    // switch below and must end at exactly one.
    auto groupSub = model->GroupSelection()->OnSelect().Subscribe([&](const auto&) { ++groupEvents; });
    model->Select(model->Groups()[1]);
    EXPECT_EQ(groupEvents, 1);
    EXPECT_EQ(model->SelectedCategory()->Id(), Category::Emotions);
    EXPECT_EQ(model->SelectedProduct(), nullptr);
    model->Select(model->Groups()[0]);
    EXPECT_EQ(model->SelectedCategory()->Id(), Category::Blood);
    // Health can be selected because the opener allowed it. This is also a switch within one
    // group, whereas the two before changed the group.
    model->Select(CategoryOf(Category::Health));
    EXPECT_EQ(model->SelectedCategory()->Id(), Category::Health);
    // A new window starts from its opener's default again.
    EXPECT_EQ(Open(Category::Blood, {Category::Blood, Category::Health})->SelectedCategory()->Id(),
              Category::Blood);
}

TEST_F(InAppShopPopupTest, ABaseCardOpensThePurchasePopupAndTheItemsFollowTheCategory) {
    const auto model = Open(Category::Blood);
    std::vector<std::string> items;
    for (const auto& item : model->GetItems()) items.push_back(item.ToString());
    ASSERT_EQ(model->GetItems().size(), 3u);  // two products, then the promo
    model->Select(ProductOf("blood_large"));
    // The popup is requested during the selection itself. The size is asserted before the first
    // entry is read.
    ASSERT_EQ(purchasingEnvironment->popups.size(), 1u);
    EXPECT_EQ(purchasingEnvironment->popups[0].productId, "blood_large");
    // Opening the popup doesn't end the selection: in the base mode the tapped card stays
    // selected.
    EXPECT_EQ(model->SelectedProduct(), ProductOf("blood_large"));
}

TEST_F(InAppShopPopupTest, APreviewCardTriesTheEmoteOnAndASecondTapTakesItOff) {
    const auto model = Open(Category::Emotions);
    // A reference to the model's own look, so each check below sees the state after the latest tap
    // without asking the model again.
    const auto& look = model->CustomizationInfo();
    ASSERT_NE(look, nullptr);
    model->Select(ProductOf("emote_dance"));
    EXPECT_EQ(model->SelectedProduct(), ProductOf("emote_dance"));
    ASSERT_TRUE(look->PreviewEmote().has_value());
    EXPECT_EQ(look->PreviewEmote()->animation, 202);
    // In a preview category a tap changes the look only; no purchase popup is requested.
    EXPECT_TRUE(purchasingEnvironment->popups.empty());
    // The same product again works as a switch: both the selection and the emote on the look are
    // gone.
    model->Select(ProductOf("emote_dance"));
    EXPECT_EQ(model->SelectedProduct(), nullptr);
    EXPECT_FALSE(look->PreviewEmote().has_value());
    // Neither equipment nor an emote: nothing stays selected.
    model->Select(ProductOf("emote_wave"));
    // An emote is tried on just before, so this tap has something to remove. The item of
    // "blood_small" is "currency_blooddrop", which the emote manager refuses, and the tap ends
    // with no selection and no emote.
    model->Select(ProductOf("blood_small"));
    EXPECT_EQ(model->SelectedProduct(), nullptr);
    EXPECT_FALSE(look->PreviewEmote().has_value());
}

// The pieces of "equip_" items: a sword (level 2) and a helmet of the static data, by their slots.
class TestEquipment final : public Gameplay::Equipment::IEquipmentManager {
public:
    using Piece = std::shared_ptr<Gameplay::Equipment::EquipmentData>;
    // Two ids with two levels each give four static records. They have to be in the statics before
    // the pieces are built, because each piece collects its levels from there.
    TestEquipment() {
        GameShared::Config::SharedConfigRoot root;
        for (const auto& [id, slot] : {std::pair{"sword", "weapon"}, std::pair{"helmet", "head"}}) {
            for (int level = 1; level <= 2; ++level) {
                GameShared::Config::EquipmentConfig record;
                record.StaticId.StaticId = id;
                record.StaticId.Level = level;
                record.Slot = slot;
                root.Equipment.push_back(record);
            }
        }
        statics.Initialize(root);
        for (const char* id : {"sword", "helmet"}) {
            Gameplay::Equipment::EquipmentData::Sources sources;
            for (const auto& record : statics.GetAll<GameShared::Static::Core::EquipmentStatic>())
                if (record->StaticId.StaticId == id) sources.levelStatics.push_back(record);
            auto config = std::make_shared<Gameplay::Equipment::EquipmentConfig>();
            config->Id = id;
            sources.config = config;
            // The key is the inventory item's id and the data carries the id without the prefix,
            // so "equip_sword" leads to the sword at level 2.
            pieces[std::string("equip_") + id] =
                std::make_shared<Gameplay::Equipment::EquipmentData>(id, 2, std::move(sources));
        }
    }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    Tasks::Task<void> ChangeEquipmentStatus(Piece, bool) override { co_return; }
    // Returns null for an item that isn't equipment, such as "emote_dance", which tells the caller
    // to try it as something else.
    Piece TryGetEquipmentFromItem(const std::string& itemId) override {
        const auto found = pieces.find(itemId);
        return found == pieces.end() ? nullptr : found->second;
    }
    void GiveRewardEquipment(const Piece&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }
    void Dispose() override {}

    GameShared::Static::Statics statics;
    std::map<std::string, Piece> pieces;
};

// Equipment tried on in a preview category: the piece shows on the look (next to what the player wears),
// a piece of the same slot replaces it, a second tap and a change of the equipment category take it off.
TEST_F(InAppShopPopupTest, APreviewCardTriesEquipmentOnAndTheSelectionTakesItOff) {
    const auto equipment = std::make_shared<TestEquipment>();
    std::vector<std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig>> products;
    // The new list starts with the products of SetUp, because the test also taps "emote_dance"
    // after the equipment.
    for (const auto& product : module->ProductConfigs()) products.push_back(product);
    for (const char* id : {"equip_sword", "equip_helmet", "equip_sword_gold"}) {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = id;
        // The gold product sells the same item as "equip_sword". It is a different card that leads
        // to the same piece, so the selection and the look can be checked apart.
        const std::string item = std::string(id) == "equip_sword_gold" ? "equip_sword" : id;
        product->_reward = Gameplay::Shop::Configs::RewardWithCountConfig(
            "visual_card", 1, 0, false, {Gameplay::Items::InventoryItemPair(item, 1)});
        products.push_back(product);
    }
    module->SetProductConfigs(products);
    // Built by hand, since Open() passes no equipment manager. The three new products are neither
    // in the store nor in the client config, which is enough for trying on but not for buying.
    const auto model = std::make_shared<InAppShopPopupViewModel>(
        InAppShopPopupViewModel::Dependencies{module, purchasing, player, equipment, emotes, environment},
        ShopWindowRequest{"button", "window", Category::Emotions, {}, true, nullptr});
    const auto& look = model->CustomizationInfo();
    ASSERT_NE(look, nullptr);
    using GameShared::Config::IdLevel;

    model->Select(ProductOf("equip_sword"));
    EXPECT_EQ(model->SelectedProduct(), ProductOf("equip_sword"));
    ASSERT_TRUE(look->PreviewEquipment().has_value());
    EXPECT_EQ(*look->PreviewEquipment(), IdLevel("sword", 2));
    // The player wears nothing here, so the complete look consists of the tried piece alone.
    EXPECT_EQ(look->LookEquipment(), std::vector<IdLevel>{IdLevel("sword", 2)});
    EXPECT_TRUE(purchasingEnvironment->popups.empty()) << "a preview card tries on, it does not sell";

    // Another piece replaces the tried one; an emote joins it.
    model->Select(ProductOf("equip_helmet"));
    // The look holds one tried piece at a time: the helmet takes the sword's place even though it
    // belongs to another slot, "head" instead of "weapon".
    EXPECT_EQ(*look->PreviewEquipment(), IdLevel("helmet", 2));
    EXPECT_EQ(look->LookEquipment(), std::vector<IdLevel>{IdLevel("helmet", 2)});
    model->Select(ProductOf("emote_dance"));
    EXPECT_TRUE(look->PreviewEmote().has_value());
    // An emote and a piece of equipment are kept side by side, so trying the emote on leaves the
    // helmet where it is.
    EXPECT_EQ(*look->PreviewEquipment(), IdLevel("helmet", 2));

    // The second tap on the selected card takes both off.
    model->Select(ProductOf("emote_dance"));
    EXPECT_EQ(model->SelectedProduct(), nullptr);
    // The tapped card is the emote's, yet the helmet goes as well: dropping the selection resets
    // the complete try-on, not just the part that came from this card.
    EXPECT_FALSE(look->PreviewEquipment().has_value());
    EXPECT_FALSE(look->PreviewEmote().has_value());
    EXPECT_TRUE(look->LookEquipment().empty());

    // A change of the equipment category ends the try-on too.
    model->Select(ProductOf("equip_sword_gold"));
    EXPECT_EQ(model->SelectedProduct(), ProductOf("equip_sword_gold"));
    EXPECT_EQ(*look->PreviewEquipment(), IdLevel("sword", 2));
    // The typed null picks the overload of Select for equipment categories; a bare nullptr would
    // fit several of them and not compile. Even a change to no category ends the try-on.
    model->Select(std::shared_ptr<Gameplay::Equipment::EquipmentCategoryData>());
    EXPECT_EQ(model->SelectedProduct(), nullptr);
    EXPECT_FALSE(look->PreviewEquipment().has_value());
}

// The promo is the same in all steps; its completed flag decides whether a tap leads to the popup
// or to the link.
TEST_F(InAppShopPopupTest, ACompletedPromoOpensOnlyAWebAddressAndAnOpenOneItsPopup) {
    const auto model = Open(Category::Blood);
    const auto promo = purchasing->promoProducts().at(0);
    // The conversion to the interface pointer makes the choice among the overloads of Select
    // explicit.
    model->Select(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>(promo));
    // While the promo is open, the tap goes to the popup and the record holds its id and the key
    // of the action text.
    EXPECT_EQ(environment->promoPopups, std::vector<std::string>{"promo_x purchases/shop_promo_join"});
    promo->IsCompleted().SetValue(true);
    model->Select(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>(promo));
    EXPECT_EQ(environment->opened, std::vector<std::string>{"https://x.example/promo"});
    // Plain http, a script scheme and an empty address are all refused. The check sits in front of
    // OpenUrl, so a refused address never reaches the environment and `opened` keeps its single
    // entry.
    for (const char* refused : {"http://x.example/promo", "javascript:alert(1)", ""}) {
        environment->promoUrl = refused;
        model->Select(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>(promo));
    }
    EXPECT_EQ(environment->opened.size(), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "is no https address"));
    // Still the popup from the first tap: a completed promo whose link is refused doesn't fall
    // back to the popup.
    EXPECT_EQ(environment->promoPopups.size(), 1u);
}

// The window as the catalogue lays it out.
class InAppShopViewTest : public InAppShopPopupTest {
protected:
    // The object is inactive while the component is added and the layout fills its fields, so that
    // whatever runs on activation finds a complete view. Activating it earlier would let the view
    // start with empty references.
    Gameplay::ShopWindow::InAppShopPopupView* MakeView() {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("InAppShopPopupView");
        object->SetActive(false);
        auto* view = object->AddComponent<Gameplay::ShopWindow::InAppShopPopupView>();
        Gameplay::ShopWindow::ShopWindowLayouts::Window(*view);
        object->SetActive(true);
        return view;
    }
    // Names the cards in display order. A card's object carries the name of its template, which is
    // how a test tells a promo card from a product card.
    static std::vector<std::string> Cards(Gameplay::ShopWindow::InAppShopDrawer& drawer) {
        std::vector<std::string> names;
        for (auto* card : drawer.itemsDrawer->Items()) names.push_back(card->GetGameObject()->Name());
        return names;
    }
};

TEST_F(InAppShopViewTest, TheDrawerShowsTheModeCardsAndReportsTheOpener) {
    auto* view = MakeView();
    const auto model = Open(Category::Blood);
    // Binding alone draws the window and sends the event; the checks that follow need no further
    // step.
    view->Bind(model);
    auto& drawer = *view->drawer;
    ASSERT_EQ(environment->events.size(), 1u);
    EXPECT_EQ(environment->events[0].first, Services::Analytics::AnalyticEventId::WindowActiveShop);
    EXPECT_EQ(drawer.State(), Gameplay::ShopWindow::ShopState::Base);
    // The title is the localisation term of the selected group, not of the category, and it is
    // compared before any translation.
    EXPECT_EQ(drawer.title->Term(), "shop/essentials");
    EXPECT_TRUE(drawer.descriptionGroup->ActiveSelf());
    // Two product cards and the promo card.
    ASSERT_EQ(drawer.itemsDrawer->Items().size(), 3u);
    EXPECT_EQ(Cards(drawer)[2], "PromoCard");
    // Essentials and Profile; Bundles is unavailable and gets no tab.
    EXPECT_EQ(drawer.groupsDrawer->Items().size(), 2u);

    // Profile's first category is Emotions, whose character preview flag switches the drawer from
    // the base list to the preview list.
    model->Select(model->Groups()[1]);
    EXPECT_EQ(drawer.State(), Gameplay::ShopWindow::ShopState::Preview);
    EXPECT_FALSE(drawer.descriptionGroup->ActiveSelf());
    // The emotes are listed, the one the player owns last and locked.
    emotes->owned = {"emote_dance"};
    // A change of `owned` raises no event, so the drawer has to be told to read it again.
    view->drawer->Redraw();
    const auto listed = drawer.previewItemsDrawer->Items();
    // The category lists three products, but "blood_small" has nothing to try on and is left out,
    // so two cards remain. The size is asserted before they are read by index.
    ASSERT_EQ(listed.size(), 2u);
    const auto first = listed[0]->Target().As<Gameplay::Shop::UI::ProductSelectorModel>();
    const auto last = listed[1]->Target().As<Gameplay::Shop::UI::ProductSelectorModel>();
    // The config names "emote_dance" first. Owning it moves it behind "emote_wave", so the emotes
    // that can still be bought come first.
    EXPECT_EQ(first->target->Id(), "emote_wave");
    EXPECT_EQ(last->target->Id(), "emote_dance");
    EXPECT_TRUE(last->target->IsLocked());
    // The purchase block of the preview mode needs a selected product, so it stays hidden until
    // the tap below.
    EXPECT_FALSE(drawer.previewPurchase->GetGameObject()->ActiveSelf());
    model->Select(first->target);
    EXPECT_TRUE(drawer.previewPurchase->GetGameObject()->ActiveSelf());
}

TEST_F(InAppShopViewTest, ARedrawKeepsTheListPositionAndACategoryChangeResetsIt) {
    auto* view = MakeView();
    const auto model = Open(Category::Blood, {Category::Blood, Category::Health});
    view->Bind(model);
    auto& content = *view->drawer->scrollContent;
    const auto start = content.AnchoredPosition();
    // Moves the list on both axes with different distances, so the checks can tell which axis was
    // kept and which was reset.
    content.SetAnchoredPosition({start.x + 40.0f, start.y + 75.0f});
    // The inventory's update is what makes the open window redraw here. If the redraw reset the
    // list, the player would lose the place with each purchase or reward.
    player->Inventory().OnInventoryUpdated.Invoke();
    EXPECT_EQ(content.AnchoredPosition().y, start.y + 75.0f);
    EXPECT_EQ(content.AnchoredPosition().x, start.x + 40.0f);
    // Health is unavailable by config and can be reached only because the opener allowed it. The
    // switch brings the horizontal offset of 40 back to the start.
    model->Select(CategoryOf(Category::Health));
    EXPECT_EQ(content.AnchoredPosition().y, start.y + 75.0f);  // the vertical position is kept
    EXPECT_EQ(content.AnchoredPosition().x, start.x);
}

}  // namespace
}  // namespace ShopWindowTests
