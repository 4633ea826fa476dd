// The customization popup on the shipped sub-categories: the sub-category list, the visited set behind
// the confirm button's next and confirm, the price of the paid choices against the stored look, the
// confirmed action, and the pickers the popup opens for the free colour and the free body shape.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Gameplay/Customization/CustomizationCategoryAssets.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationScreensDouble.h"
#include "Gameplay/Customization/Drawers/ClothesCarouselDrawers.h"
#include "Gameplay/Customization/Drawers/EntityCustomizationInfoCollectionDrawer.h"
#include "Gameplay/Customization/UI/CustomizationLayouts.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/CustomizationConfig.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UIManager.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::Modifiers;
using Gameplay::Customization::UI::CustomizationPopupViewModel;
namespace PopupUI = Gameplay::Customization::UI;
namespace Look = GameShared::User::Data;

// Builds any concrete modifier type with the two fields these tests depend on. A modifier is free
// unless told otherwise.
template <class T>
std::shared_ptr<T> Modifier(const char* id, bool paid = false) {
    auto modifier = std::make_shared<T>();
    modifier->id = id;
    modifier->isPaid = paid;
    return modifier;
}

// Ties an entity customization to a sub-category by name alone; its category follows from the
// sub-category. The modifiers keep the given order, and later tests pick their cards by that
// position.
std::shared_ptr<EntityCustomization> Customization(
    const char* id, const char* subCategory, std::vector<std::shared_ptr<ICustomizationModifier>> modifiers) {
    auto customization = std::make_shared<EntityCustomization>();
    customization->id = id;
    customization->subCategory = subCategory;
    customization->modifiers = std::move(modifiers);
    return customization;
}

// One clan entity over the shipped sub-categories: body shape, hair and skin of the body category and a
// cloak of the clothes category; the free colour, the long hair, the free shape and the damask are paid.
std::shared_ptr<CustomizationModuleConfig> Config() {
    auto config = std::make_shared<CustomizationModuleConfig>();
    auto clan = std::make_shared<ClanConfig>();
    auto entity = std::make_shared<ClanEntityConfig>();
    // The order here, skin before hair before shape, is not the order the popup offers, which goes
    // by sub-category id. A popup that just took over the configured order would fail. The free
    // modifier stands first in each list, and slim and pale are what the look reports when nothing
    // was chosen.
    entity->customizations = {
        Customization("skin", "sub_skin",
                      {Modifier<CustomizationModifierColor>("pale"),
                       Modifier<CustomizationModifierCustomColor>("free_skin", true)}),
        Customization("hair", "sub_hair",
                      {Modifier<CustomizationModifierModel>("short"),
                       Modifier<CustomizationModifierModel>("long", true)}),
        Customization("shape", "sub_body_shape",
                      {Modifier<CustomizationModifierBlendShape>("slim"),
                       Modifier<CustomizationModifierCustomBlendShape>("free_shape", true)}),
        Customization("cloak", "sub_cloak",
                      {Modifier<CustomizationModifierTexture>("plain"),
                       Modifier<CustomizationModifierTexture>("damask", true)}),
    };
    clan->clanEntities.push_back(entity);
    config->clanConfigs.push_back(clan);
    // Makes the sects 1 and 2, the same ids the fixture enables. The sect panel test uses 9 as one
    // that is unknown.
    for (int id = 1; id <= 2; ++id) {
        auto sect = std::make_shared<SectConfig>();
        sect->id = id;
        config->sectConfigs.push_back(sect);
    }
    return config;
}

// A price belongs to the whole customization, not to a single modifier. Hair costs two currencies,
// so sums have to be kept apart per currency.
std::shared_ptr<GameShared::Static::Statics> Prices() {
    GameShared::Config::SharedConfigRoot root;
    const std::pair<const char*, std::vector<GameShared::Config::ItemPair>> prices[] = {
        {"skin", {{"currency_blooddrop", 100}}},
        {"hair", {{"currency_blooddrop", 50}, {"gold", 10}}},
        {"shape", {{"currency_blooddrop", 30}}},
        {"cloak", {{"currency_blooddrop", 70}}},
    };
    // The record's id has to equal the customization's id in Config. The re-customization price is
    // the same 5 for all four, far from the normal prices, so a test can tell which of the two was
    // used.
    for (const auto& [id, price] : prices) {
        GameShared::Config::CustomizationConfig record;
        record.StaticId = id;
        record.Price = GameShared::Config::PriceConfig(price);
        record.RecustomizePrice = GameShared::Config::PriceConfig({{"currency_blooddrop", 5}});
        root.Customizations.push_back(record);
    }
    auto statics = std::make_shared<GameShared::Static::Statics>();
    // The root is moved from here and must not be used afterwards.
    statics->Initialize(std::move(root));
    return statics;
}

// Turns the price into plain pairs that gtest can compare. The order is kept, so the tests also
// fix the order of the currencies.
std::vector<std::pair<std::string, int>> Pairs(const std::vector<Gameplay::Items::InventoryItemPair>& price) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& pair : price) pairs.emplace_back(pair.Id(), pair.Count());
    return pairs;
}

// Sets up the look, the item storages and the prices a popup needs, and counts its three outcomes.
// The popup model can be tested without a view; the derived fixtures add views or panels on top.
class CustomizationPopupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The addressables are static and outlive a test, so they are reset both before and after,
        // and the category assets are registered only once they are initialized again.
        Engine::Addressables::AddressableAssets::Reset();
        Engine::Addressables::AddressableAssets::InitializeAsync();
        RegisterCustomizationCategoryAssets();
        auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        // The sub-categories come from the real configuration file by a relative path, so the
        // tests must run from the directory that holds config.
        global->SetItemStorages(Core::Storages::ReadItemStorages("config/item_storages.json"));
        auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        // Autorun is turned off before the frames pass, and the global config is set by hand.
        // Popup later reads the item storages through the app, so this has to come before any
        // popup is made.
        app->SetAutorun(false);
        app->SetGlobalConfig(global);
        Frames(2);
        CustomizationController::Dependencies d;
        d.moduleConfig = Config();
        d.enabledSects = {1, 2};
        registry = std::make_shared<CustomizationController>(std::move(d));
        // Comes after the registry is assigned, because the look asks for its controller through a
        // callback that returns that member.
        FreshLook();
        screens->statics = Prices();
    }

    // Replaces the look with one without choices. A popup holds the look it was made with, so
    // after this call a new popup is needed to see the new look.
    void FreshLook() {
        look = std::make_shared<CustomizationInfo>([this] { return registry; });
        look->SetCustomizationData("", 0, 0, 0, 2, std::nullopt, std::nullopt, {}, true);
    }
    // The addressables go first, while the engine fixture is still up, and the base is torn down
    // last.
    void TearDown() override {
        Engine::Addressables::AddressableAssets::Reset();
        EngineFixture::TearDown();
    }

    // Makes a model over the current look, with the category found by name in the item storages.
    // Its three callbacks only count, so a test can see which way the popup ended. Prices and
    // stored choices reach it through the screens double.
    std::shared_ptr<CustomizationPopupViewModel> Popup(const char* category, bool recustomize = false) {
        auto found = Core::App::ItemStorages()->GetCustomizationCategory(category);
        return std::make_shared<CustomizationPopupViewModel>(
            look, found, true, [this] { ++nexts; }, [this] { ++finishes; }, [this] { ++closes; }, recustomize,
            screens);
    }

    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<CustomizationSubCategory>>& subs) {
        std::vector<std::string> names;
        for (const auto& sub : subs) names.push_back(sub->Name());
        return names;
    }

    // The popup view built by its shipped layout; left inactive when not awake.
    template <class TView>
    TView* Shipped(void (*layout)(TView&), bool awake = true) {
        // The object is inactive while the component is added and the layout fills its fields, so
        // that waking finds a finished view. Without awake the caller can wire up more before
        // activating it, as the carousel fixture does with its slots.
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("CustomizationPopupView");
        object->SetActive(false);
        auto* built = object->AddComponent<TView>();
        layout(*built);
        object->SetActive(awake);
        return built;
    }
    template <class TView>
    void Open(TView& popup, const std::shared_ptr<CustomizationPopupViewModel>& shown) {
        // The binding goes both ways: the view gets the model to draw, and the model gets the view
        // it belongs to. The frames afterwards give the showing time to run through.
        popup.Show();
        popup.Bind(shown);
        shown->Bind(&popup);
        Frames(2);
    }

    // Selects directly on the look rather than through a card, so the tests see how models and
    // views follow a change made elsewhere. The ASSERT leaves this helper alone; the calling test
    // goes on.
    void Choose(const char* customization, const char* modifier) {
        auto* entity = look->CustomizationByID(customization);
        ASSERT_NE(entity, nullptr) << customization;
        entity->Select(entity->Customization().ModifierById(modifier));
    }

    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<CustomizationInfo> look;
    std::shared_ptr<CustomizationScreensDouble> screens = std::make_shared<CustomizationScreensDouble>();
    int nexts = 0;
    int finishes = 0;
    int closes = 0;
};

// The sub-categories come from the shipped storages but only those with an available customization
// in the look are offered, sorted by id. The first is selected at once, and the current
// customizations are those of that sub-category.
TEST_F(CustomizationPopupTest, OffersTheCategorysAvailableSubCategoriesByIdAndStartsOnTheFirst) {
    auto body = Popup("customization_category_body");
    EXPECT_EQ(Names(body->CustomizationSubCategories()),
              (std::vector<std::string>{"sub_body_shape", "sub_hair", "sub_skin"}));
    ASSERT_NE(body->Selected(), nullptr);
    EXPECT_EQ(body->Selected()->Name(), "sub_body_shape");
    EXPECT_EQ(body->CurrentSubCategoryIndex(), 0);
    ASSERT_EQ(body->CurrentCustomizations().size(), 1u);
    EXPECT_EQ(body->CurrentCustomizations()[0]->Customization().Id(), "shape");

    auto clothes = Popup("customization_category_clothes");
    EXPECT_EQ(Names(clothes->CustomizationSubCategories()), (std::vector<std::string>{"sub_cloak"}));

    // A sub-category whose only customization is switched off is not offered.
    const_cast<EntityCustomization&>(look->CustomizationByID("hair")->Customization()).available = false;
    // The new popup is made after the switch and leaves the hair out, so the skin moves up to
    // index 1.
    EXPECT_EQ(Names(Popup("customization_category_body")->CustomizationSubCategories()),
              (std::vector<std::string>{"sub_body_shape", "sub_skin"}));
}

// TryStartPaidAction returns false and moves to the next unvisited sub-category as long as there
// is one, and returns true once all were seen. The two rows reach that point by different ways,
// and the visited set must come out the same.
TEST_F(CustomizationPopupTest, TheConfirmPressesWalkTheUnvisitedSubCategoriesBeforePaying) {
    struct Case {
        const char* name;
        bool useArrows;
    };
    for (const auto& c : {Case{"confirm presses", false}, Case{"arrows", true}}) {
        SCOPED_TRACE(c.name);
        auto popup = Popup("customization_category_body");
        std::vector<int> indices;
        auto subscription =
            popup->OnCurrentCategoryIndexChanged.Subscribe([&](int index) { indices.push_back(index); });
        // The index goes 0, 1, 2, stays at 2 on the third press and returns to 1. The clamped
        // press still raises the event, which is why 2 appears twice in the list.
        if (c.useArrows) {
            popup->SelectNext();
            popup->SelectNext();
            popup->SelectNext();  // clamped on the last one
            popup->SelectPrevious();
            EXPECT_EQ(indices, (std::vector<int>{1, 2, 2, 1}));
            // The selection is back on the middle sub-category, but all three have been visited,
            // so the confirm may pay from here and need not return to the last one.
            EXPECT_EQ(popup->GetNextCustomization(), nullptr);
            EXPECT_TRUE(popup->TryStartPaidAction());
        } else {
            // The starting sub-category counts as visited, so three sub-categories take two moves.
            // The third press pays without moving, and so the indices are just 1 and 2.
            ASSERT_NE(popup->GetNextCustomization(), nullptr);
            EXPECT_FALSE(popup->TryStartPaidAction());
            EXPECT_EQ(popup->Selected()->Name(), "sub_hair");
            EXPECT_FALSE(popup->TryStartPaidAction());
            EXPECT_EQ(popup->Selected()->Name(), "sub_skin");
            EXPECT_EQ(popup->GetNextCustomization(), nullptr);
            EXPECT_TRUE(popup->TryStartPaidAction());
            EXPECT_EQ(indices, (std::vector<int>{1, 2}));
        }
        EXPECT_EQ(Names(popup->VisitedSubCategories()),
                  (std::vector<std::string>{"sub_body_shape", "sub_hair", "sub_skin"}));
    }
}

// Two prices are checked per row: the total of the popup, and that of the hair alone, which is the
// sub-category at index 1. A choice costs something if it is paid and not what the server stores.
TEST_F(CustomizationPopupTest, PricesThePaidChoicesThatDifferFromTheStoredLook) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> choices;
        std::vector<Look::CustomizationData> stored;
        bool recustomize;
        std::vector<std::pair<std::string, int>> price;
        std::vector<std::pair<std::string, int>> hairPrice;
    };
    // Builds a record of what the server already holds, in the form the screens double hands out.
    const auto Stored = [](const char* customization, const char* modifier) {
        Look::CustomizationData record;
        record.CustomizationId = customization;
        record.ModifierId = modifier;
        return record;
    };
    // With long hair and the free shape the blood drops add up to 50 + 30 = 80, while the 10 gold
    // stays a separate entry. In the last row short hair is a free modifier, yet it differs from
    // the stored long one, so re-customizing charges 5.
    const Case cases[] = {
        {"the default look costs nothing", {}, {}, false, {}, {}},
        {"two paid choices sum their blood drops",
         {{"hair", "long"}, {"shape", "free_shape"}},
         {},
         false,
         {{"currency_blooddrop", 80}, {"gold", 10}},
         {{"currency_blooddrop", 50}, {"gold", 10}}},
        {"a paid choice the server already stores is free",
         {{"hair", "long"}},
         {Stored("hair", "long")},
         false,
         {},
         {}},
        {"another category's paid choice is not this popup's", {{"cloak", "damask"}}, {}, false, {}, {}},
        {"re-customizing prices any change at its own price",
         {{"hair", "short"}},
         {Stored("hair", "long")},
         true,
         {{"currency_blooddrop", 5}},
         {{"currency_blooddrop", 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Choices live on the look, so each row needs a fresh one or it would carry over the
        // choices of the row before. The stored records are set before the popup is made.
        FreshLook();
        screens->stored = c.stored;
        auto popup = Popup("customization_category_body", c.recustomize);
        int refreshes = 0;
        auto subscription = popup->OnRefreshPrice().Subscribe([&] { ++refreshes; });
        for (const auto& [customization, modifier] : c.choices) Choose(customization, modifier);
        EXPECT_EQ(Pairs(popup->Price()), c.price);
        EXPECT_EQ(Pairs(popup->SubCategoryPrice(popup->CustomizationSubCategories()[1])), c.hairPrice);
        // Each choice raises one refresh, also the cloak, which adds nothing to this popup's
        // price.
        EXPECT_EQ(refreshes, static_cast<int>(c.choices.size()));
        // The free action depends on whether this is a re-customization, not on the price: it is
        // there even in the row that costs 80.
        EXPECT_EQ(popup->FreeActionAvailable(), !c.recustomize);
    }
}

// Reports the choice of each sub-category, also of those the player left on their default, in the
// popup's order. Only the next callback is raised, not finish or close.
TEST_F(CustomizationPopupTest, ThePaidActionReportsEveryChoiceAndMovesOnOnce) {
    auto popup = Popup("customization_category_body");
    Choose("hair", "long");
    popup->PaidAction();
    EXPECT_EQ(screens->events, (std::vector<std::string>{
                                   "customization_select customization_id=shape modifier_id=slim",
                                   "customization_select customization_id=hair modifier_id=long",
                                   "customization_select customization_id=skin modifier_id=pale",
                               }));
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(closes, 0);
    // The look is no longer followed, and the callback is gone.
    int refreshes = 0;
    // Subscribed after the paid action, so any refresh counted here would mean that the popup
    // still listens to the look.
    auto subscription = popup->OnRefreshPrice().Subscribe([&] { ++refreshes; });
    Choose("hair", "short");
    EXPECT_EQ(refreshes, 0);
    // A second press must not move the window on twice, so the count stays at one.
    popup->PaidAction();
    EXPECT_EQ(nexts, 1);
}

// Adds the shipped body view, opened over the body category. Tests act on the model, on the look
// or on the view's own buttons and check that the other sides follow.
class CustomizationPopupViewTest : public CustomizationPopupTest {
protected:
    void SetUp() override {
        CustomizationPopupTest::SetUp();
        view = Shipped<PopupUI::BodyCustomizationPopupView>(
            &PopupUI::CustomizationLayouts::BodyCustomizationPopup);
        model = Popup("customization_category_body");
        Open(*view, model);
    }

    // Reads the localization term instead of the displayed text, so the test does not depend on a
    // language.
    std::string ButtonTerm() const { return view->confirmButton->buttonTexts.front()->Term(); }

    PopupUI::BodyCustomizationPopupView* view = nullptr;
    std::shared_ptr<CustomizationPopupViewModel> model;
};

// Goes through the arrows of the view: a press moves the model, and the model's new index redraws
// the button and the arrows. On reaching the skin, the third of three, nothing is left unvisited
// and the button turns from next to confirm.
TEST_F(CustomizationPopupViewTest, TheButtonReadsNextUntilTheLastSubCategoryAndTheArrowsFollow) {
    auto* controls = view->customizationSubcategoryControls.Get();
    EXPECT_EQ(ButtonTerm(), PopupUI::CustomizationPopupView::Button_Text_Next);
    EXPECT_FALSE(controls->previousCategoryButton->Interactable());
    controls->nextCategoryButton->Press();
    EXPECT_EQ(model->Selected()->Name(), "sub_hair");
    EXPECT_EQ(ButtonTerm(), PopupUI::CustomizationPopupView::Button_Text_Next);
    controls->nextCategoryButton->Press();
    EXPECT_EQ(model->Selected()->Name(), "sub_skin");
    EXPECT_EQ(ButtonTerm(), PopupUI::CustomizationPopupView::Button_Text_Confirm);
    EXPECT_FALSE(controls->nextCategoryButton->Interactable());
    // The customizations list shows the skin and its modifiers.
    const auto items = view->customizations->Items();
    // The skin sub-category holds one customization, hence one entry, and the entry lists its two
    // modifiers, pale and the free colour.
    ASSERT_EQ(items.size(), 1u);
    auto* drawer = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(items[0]);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->modifiers->Items().size(), 2u);
    // The view was shown once by the fixture; moving between sub-categories must not report it as
    // shown again.
    EXPECT_EQ(screens->messages, (std::vector<std::string>{"OnShow", "AfterShow"}));
}

// The modifier's concrete type decides which card is placed, so a new kind of modifier needs a
// card of its own. The table lists the exact card types in the order the modifiers were
// configured.
TEST_F(CustomizationPopupViewTest, EveryModifierKindGetsItsOwnCardUnderTheCurrentSubCategorysName) {
    using namespace Drawers;
    struct Case {
        const char* subCategory;
        std::vector<std::type_index> cards;
    };
    // The rows must stay in the popup's order, since the loop moves on by SelectNext instead of
    // selecting by name. The move after the last row is clamped and does no harm.
    const Case cases[] = {
        {"sub_body_shape",
         {typeid(CustomizationModifierBlendShapeSelectorDrawer),
          typeid(CustomizationModifierCustomBlendShapeSelectorDrawer)}},
        {"sub_hair",
         {typeid(CustomizationModifierModelSelectorDrawer),
          typeid(CustomizationModifierModelSelectorDrawer)}},
        {"sub_skin",
         {typeid(CustomizationModifierColorSelectorDrawer),
          typeid(CustomizationModifierCustomColorSelectorDrawer)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subCategory);
        ASSERT_EQ(model->Selected()->Name(), c.subCategory);
        // The entry is fetched again in each pass, because moving to another sub-category binds
        // the list to other customizations.
        auto* drawer =
            dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(view->customizations->Items().at(0));
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(drawer->nameText->Term(), c.subCategory)
            << "the sub-category's name, not the customization's";
        std::vector<std::type_index> cards;
        for (auto* card : drawer->modifiers->Items()) {
            // Taken from the object itself, not from the pointer, so this gives the derived card
            // type and not the drawer base.
            cards.emplace_back(typeid(*card));
            auto* selector = dynamic_cast<PopupUI::ModifierSelector*>(card);
            ASSERT_NE(selector, nullptr);
            // The card is a frame around an inner drawer; without that drawer there would be a
            // button but nothing drawn.
            EXPECT_NE(selector->Drawer(), nullptr);
            EXPECT_FALSE(selector->_buttons.empty()) << "every kind has its select button";
        }
        EXPECT_EQ(cards, c.cards);
        model->SelectNext();
    }
    // A modifier without a matching card is reported in the log, so a gap in the mapping would
    // show up here.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "No customization modifier found for"));
}

// The cards act through the entry: it selects on the look, and it announces changes on the look
// whether they came from itself or from elsewhere.
TEST_F(CustomizationPopupViewTest, TheEntryIsTheCardsControllerAndAnnouncesEverySelection) {
    model->SelectNext();  // the hair
    auto* drawer = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(view->customizations->Items().at(0));
    ASSERT_NE(drawer, nullptr);
    std::vector<std::string> announced;
    auto heard = drawer->OnSelect().Subscribe([&](const std::shared_ptr<ICustomizationModifier>& modifier) {
        announced.push_back(modifier ? modifier->Id() : "none");
    });
    auto* hair = look->CustomizationByID("hair");
    const auto longHair = hair->Customization().ModifierById("long");
    drawer->Select(longHair);
    EXPECT_EQ(drawer->Selected(), longHair);
    Choose("hair", "short");
    // Long was selected through the entry and short directly on the look; both are heard once and
    // in that order.
    EXPECT_EQ(announced, (std::vector<std::string>{"long", "short"}));
    // An unavailable modifier is offered but cannot be chosen.
    std::dynamic_pointer_cast<CustomizationModifierModel>(longHair)->available = false;
    // Selecting the modifier that was just switched off must leave the look on short. The entry
    // still answers for it, but says it is not available.
    drawer->Select(longHair);
    EXPECT_EQ(hair->SelectedModifier()->Id(), "short");
    EXPECT_FALSE(drawer->IsAvailable(longHair));
    std::dynamic_pointer_cast<CustomizationModifierModel>(longHair)->available = true;
}

// Follows one click all the way: the card's button selects on the look, the model prices the
// change, and both the sub-category entry and the confirm button redraw.
TEST_F(CustomizationPopupViewTest, AModifierButtonChangesTheLookAndTheSubCategoryPrices) {
    model->SelectNext();  // the hair
    auto* drawer = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(view->customizations->Items().at(0));
    ASSERT_NE(drawer, nullptr);
    // Index 1 is the long hair, the second and paid modifier in Config.
    auto* longHair = dynamic_cast<PopupUI::ModifierSelector*>(drawer->modifiers->Items().at(1));
    ASSERT_NE(longHair, nullptr);
    longHair->_buttons.front()->Press();
    EXPECT_EQ(look->CustomizationByID("hair")->SelectedModifier()->Id(), "long");
    EXPECT_EQ(Pairs(model->Price()),
              (std::vector<std::pair<std::string, int>>{{"currency_blooddrop", 50}, {"gold", 10}}));
    // The hair's sub-category entry draws its blood drops.
    auto* hairEntry =
        dynamic_cast<PopupUI::SubCategorySelector*>(view->customizationSubCategories->Items().at(1));
    auto* hairDrawer = dynamic_cast<PopupUI::CustomizationSubCategoryDrawer*>(hairEntry->Drawer());
    // The entry writes the blood drops with a minus sign and leaves the 10 gold out of this text.
    EXPECT_EQ(hairDrawer->priceText->GetText(), "-50");
    // The confirm button shows the total of the popup, equal to the hair's price here because
    // nothing else paid was chosen.
    EXPECT_EQ(view->confirmButton->price->GetText(), "-50");
}

// The pickers follow what is chosen on the look, not the sub-category on display: the popup still
// stands on the body shape when the free skin colour opens the colour picker.
TEST_F(CustomizationPopupViewTest, TheFreeKindsOpenTheirPickerAndAnyOtherChoiceClosesThem) {
    auto* colour = view->colorPickerDialog.Get();
    auto* body = view->bodyTypePickerDialog.Get();
    Choose("skin", "free_skin");
    ASSERT_TRUE(colour->IsVisible());
    EXPECT_FALSE(body->IsVisible());
    // Kept to check later that setting a colour does not bind the picker to a new model, which
    // would disturb a player who is still dragging.
    const auto colourModel = colour->Target();
    ASSERT_NE(colourModel, nullptr);
    // The picker edits the very options object of the look, not a copy, so a picked colour is at
    // once part of the look.
    EXPECT_EQ(colourModel->options, look->CustomizationByID("skin")->ModifierOptions());

    // The wheel sets the options' colour; the picker stays on the same model.
    colour->colorPicker->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto options = std::dynamic_pointer_cast<CustomizationModifierCustomColorOptions>(colourModel->options);
    EXPECT_FLOAT_EQ(options->color.b, 1.0f);
    EXPECT_FLOAT_EQ(options->color.r, 0.0f);
    EXPECT_EQ(colour->Target(), colourModel);

    // Choosing the other free kind swaps the pickers: the colour one closes as the body one opens,
    // so they are not both visible.
    Choose("shape", "free_shape");
    EXPECT_FALSE(colour->IsVisible());
    ASSERT_TRUE(body->IsVisible());
    ASSERT_NE(body->Target(), nullptr);
    // The weights are muscle, fat and skinny of a point beyond the muscle-fat edge: 0.8 + 0.6 -
    // 0.4 = 1. Skinny drops to zero and the others are divided by 1.4, giving 0.5714 and 0.4286.
    body->ProcessSetBlend({0.8f, 0.6f, -0.4f});
    auto shape = std::dynamic_pointer_cast<CustomizationModifierCustomBlendShapeOptions>(
        look->CustomizationByID("shape")->ModifierOptions());
    EXPECT_NEAR(shape->fat, 0.4286f, 1e-4f);
    EXPECT_NEAR(shape->muscle, 0.5714f, 1e-4f);
    EXPECT_TRUE(body->IsVisible());

    // Long hair is a paid choice but not of a free kind, so it has no picker and closes the open
    // one.
    Choose("hair", "long");
    EXPECT_FALSE(colour->IsVisible());
    EXPECT_FALSE(body->IsVisible());
}

// A window host that records the popups the panels ask for and offers the screens double.
class PanelHost final : public Window::ICreationWindowHost, public Window::ICustomizationScreensHost {
public:
    // The player is set by the panels fixture and wraps the same look the popups are made over.
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return player; }
    void FinishCreation(CustomizationStage) override {}
    void BreakCustomization() override {}
    // Returned by reference, so it refers to a member of the host and stays valid as long as the
    // host does.
    const ClanEquipment& ClanEquipmentOf(int) override { return equipment; }
    const CustomizationStepConfig* StepConfig(CustomizationStage) override { return nullptr; }
    // Keeps the request instead of opening a popup. The tests read the view id from it and work on
    // the model directly.
    void ShowPopup(Window::PopupRequest request) override { requests.push_back(std::move(request)); }
    int ProvenCreationStep() override { return 5; }
    std::shared_ptr<Window::INameEnterEnvironment> NameCalls() override { return nullptr; }
    std::shared_ptr<Window::ICharacterCreatedEnvironment> ResultCalls() override { return nullptr; }
    std::shared_ptr<Window::IClanSelectEnvironment> ClanCalls() override { return nullptr; }
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> PaidClanProduct() override {
        return nullptr;
    }
    // The panels hand this environment on to the models they make, which the editor panel test
    // checks by comparing it with the double.
    std::shared_ptr<PopupUI::ICustomizationScreensEnvironment> ScreensCalls() override { return screens; }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<PopupUI::ICustomizationScreensEnvironment> screens;
    ClanEquipment equipment;
    std::vector<Window::PopupRequest> requests;
};

// Whether an entry shows prices depends on its place in the list, so the test binds two
// customizations by hand; the body sub-categories hold just one each.
TEST_F(CustomizationPopupViewTest, OnlyTheLastEntityCustomizationShowsItsPriceOnItsModifierCards) {
    auto* list = view->customizations.Get();
    ASSERT_NE(list, nullptr);
    auto entries = std::make_shared<std::vector<std::shared_ptr<EntityCustomizationInfo>>>();
    // These pointers share ownership with the whole look while pointing at one of its entries.
    // That keeps the look alive as long as an entry is in use and does not delete the entry
    // separately.
    for (const char* id : {"skin", "hair"})
        entries->push_back(std::shared_ptr<EntityCustomizationInfo>(look, look->CustomizationByID(id)));
    list->Bind(entries);
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 2u);
    struct Case {
        std::size_t item;
        bool priced;
        std::string price;
    };
    // The skin stands first and shows no price; the hair is last and shows its 50 blood drops. The
    // text on a card has no minus sign, unlike that of the sub-category entry.
    for (const Case c : {Case{0, false, ""}, Case{1, true, "50"}}) {
        auto* drawer = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(items[c.item]);
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(drawer->IsPriceVisible(), c.priced) << c.item;
        for (auto* card : drawer->modifiers->Items()) {
            auto* selector = dynamic_cast<PopupUI::ModifierSelector*>(card);
            ASSERT_NE(selector, nullptr);
            auto* modifier = dynamic_cast<Drawers::CustomizationModifierBaseDrawer*>(selector->Drawer());
            ASSERT_NE(modifier, nullptr);
            // Holds for all cards of the entry, so the free short hair shows the customization's
            // price as well.
            EXPECT_EQ(modifier->priceGroup->ActiveSelf(), c.priced) << c.item;
            if (c.priced)
                EXPECT_EQ(modifier->price->GetText(), c.price) << "every card the customization's price";
        }
    }
}

// Two rules meet here: the entry's place would allow a price, but the re-customization hides it on
// the cards. The second half checks what a list does with a template of the wrong type.
TEST_F(CustomizationPopupViewTest, ARecustomizationHidesThePricesAndAForeignDrawerIsReported) {
    view->Bind(Popup("customization_category_body", true));
    auto* drawer = dynamic_cast<PopupUI::EntityCustomizationInfoDrawer*>(view->customizations->Items().at(0));
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->IsPriceVisible()) << "the only one is the last";
    auto* selector = dynamic_cast<PopupUI::ModifierSelector*>(drawer->modifiers->Items().at(0));
    ASSERT_NE(selector, nullptr);
    auto* modifier = dynamic_cast<Drawers::CustomizationModifierBaseDrawer*>(selector->Drawer());
    ASSERT_NE(modifier, nullptr);
    EXPECT_FALSE(modifier->priceGroup->ActiveSelf()) << "no card shows a price in a re-customization";

    // A list whose template is not an entity customization drawer says so for each one it places.
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Foreign");
    // The list needs a plain function that builds its template, so the plus turns the lambda,
    // which captures nothing, into a function pointer.
    auto* foreign = ::UI::uGUIManager::LayoutBuilders::List<Drawers::EntityCustomizationInfoCollectionDrawer>(
        object->GetTransform(), "List", +[](Engine::Transform* parent) {
            auto* card = Engine::GameObject::Create("Card", parent);
            card->AddComponent<PopupUI::CustomizationSubCategoryDrawer>();
            return card;
        });
    // Binds the three sub-categories of the model, so the list has to place cards from the foreign
    // template.
    foreign->Bind(std::make_shared<std::vector<std::shared_ptr<CustomizationSubCategory>>>(
        model->CustomizationSubCategories()));
    // The message ends with the name of the placed object. This checks that it was logged, not how
    // many times.
    EXPECT_TRUE(log->Contains("Drawer is not a EntityCustomizationInfoDrawer Card"));
}

// The clothes editor's sub-category carousel over the body category's three sub-categories, the hair made
// special (placed in its own slot beside the carousel).
class ClothesCarouselTest : public CustomizationPopupTest {
protected:
    void SetUp() override {
        CustomizationPopupTest::SetUp();
        // Left inactive, because the special slots must be filled in before the view wakes.
        view = Shipped<PopupUI::ClothesCustomizationPopupView>(
            &PopupUI::CustomizationLayouts::ClothesCustomizationPopup, false);
        carousel = dynamic_cast<Drawers::ClothesCustomizationSubCategoriesCarousel*>(
            view->subCategoriesCarousel.Get());
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // carousel without checking it again.
        ASSERT_NE(carousel, nullptr) << "the shipped clothes editor holds the carousel";
        special = carousel->_specialCategoriesDrawer.Get();
        ASSERT_NE(special, nullptr);
        slot = Engine::GameObject::Create("HairSlot", special->GetTransform())->GetTransform();
        // Maps a sub-category name to the transform its entry is placed under. The second pair
        // names a sub-category nobody offers and has no slot, and must simply have no effect.
        special->_subcategoryToSlotPairs = {{"sub_hair", slot}, {"sub_unused", nullptr}};
        view->GetGameObject()->SetActive(true);
        // The body category is used on the clothes view because it has three sub-categories, while
        // the clothes category has just the cloak in this config.
        model = Popup("customization_category_body");
        Open(*view, model);
    }
    // Lists the names behind the entries. An item of another type or without a target gives a
    // question mark, so a wrong list shows up as a readable difference instead of a crash.
    static std::vector<std::string> Shown(const std::vector<Core::UI::Drawers::UIDrawer<>*>& items) {
        std::vector<std::string> names;
        for (auto* item : items) {
            auto* selector = dynamic_cast<PopupUI::SubCategorySelector*>(item);
            names.push_back(selector && selector->Target() ? selector->Target()->target->Name() : "?");
        }
        return names;
    }
    // Looks through the selector to the drawer inside it, which holds the price text and the free
    // and paid states. Returns null for any other item.
    PopupUI::CustomizationSubCategoryDrawer* DrawerOf(Core::UI::Drawers::UIDrawer<>* item) {
        auto* selector = dynamic_cast<PopupUI::SubCategorySelector*>(item);
        return selector ? dynamic_cast<PopupUI::CustomizationSubCategoryDrawer*>(selector->Drawer())
                        : nullptr;
    }
    // Runs frames until the carousel stands still, and returns whether it did. The limit of 200
    // frames makes a carousel that never comes to rest fail the test instead of hanging it.
    bool Settle() {
        for (int i = 0; i < 200 && carousel->IsAnimating(); ++i) Frames(1);
        return !carousel->IsAnimating();
    }

    PopupUI::ClothesCustomizationPopupView* view = nullptr;
    Drawers::ClothesCustomizationSubCategoriesCarousel* carousel = nullptr;
    Drawers::ClothesCustomizationSpecialCategoriesDrawer* special = nullptr;
    Engine::Transform* slot = nullptr;
    std::shared_ptr<CustomizationPopupViewModel> model;
};

// The hair is taken out of the carousel and drawn in the slot, so it must not appear twice. The
// carousel's own Items appends the special entries after the others, which is why the hair is last
// there although it is second in the model.
TEST_F(ClothesCarouselTest, TheSpecialSubCategoryLeavesTheCarouselForItsSlotAndItemsListBoth) {
    EXPECT_EQ(Shown(carousel->collection->Items()), (std::vector<std::string>{"sub_body_shape", "sub_skin"}));
    EXPECT_EQ(Shown(special->Items()), std::vector<std::string>{"sub_hair"});
    EXPECT_EQ(Shown(carousel->Items()), (std::vector<std::string>{"sub_body_shape", "sub_skin", "sub_hair"}));
    // Being in the special list is not enough: the entry must hang under the slot assigned to its
    // name.
    EXPECT_EQ(special->Items().front()->GetTransform()->Parent(), slot);
    EXPECT_TRUE(special->IsCategorySpecial(*model->CustomizationSubCategories().at(1)));
    EXPECT_FALSE(special->IsCategorySpecial(*model->CustomizationSubCategories().at(0)));
}

// The position counts carousel entries, not the model's sub-categories. Without the hair the skin
// is entry 1, though it has index 2 in the model.
TEST_F(ClothesCarouselTest, ASelectedSpecialSubCategoryKeepsTheCarouselWhereItIs) {
    EXPECT_FLOAT_EQ(carousel->drawIndex(), 0.0f);
    model->Select(model->CustomizationSubCategories().at(2));  // the skin, second in the carousel
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(carousel->drawIndex(), 1.0f, 1e-4f);
    model->Select(model->CustomizationSubCategories().at(1));  // the hair, special
    // The hair has no place in the carousel, so selecting it must not start a movement. The five
    // frames after it show that none starts later either.
    EXPECT_FALSE(carousel->IsAnimating());
    Frames(5);
    EXPECT_NEAR(carousel->drawIndex(), 1.0f, 1e-4f);
    model->Select(model->CustomizationSubCategories().at(0));
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(carousel->drawIndex(), 0.0f, 1e-4f);
}

// Both kinds of entry redraw when the look changes, without being bound again. A price of zero is
// still written with its sign, as -0, and the free and paid markers swap over.
TEST_F(ClothesCarouselTest, ThePricesOfTheCarouselAndTheSpecialSubCategoriesFollowTheLook) {
    auto* shape = DrawerOf(carousel->collection->Items().at(0));
    auto* hair = DrawerOf(special->Items().at(0));
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->priceText->GetText(), "-0");
    EXPECT_TRUE(hair->freeState.front()->ActiveSelf());
    EXPECT_FALSE(hair->paidState.front()->ActiveSelf());
    Choose("hair", "long");
    EXPECT_EQ(hair->priceText->GetText(), "-50");
    EXPECT_FALSE(hair->freeState.front()->ActiveSelf());
    EXPECT_TRUE(hair->paidState.front()->ActiveSelf());
    EXPECT_EQ(shape->priceText->GetText(), "-0") << "the price is the sub-category's own";
}

// Starts from the body popup the fixture opened and binds the same view to the clothes, so the
// listeners must also follow a change of model.
TEST_F(ClothesCarouselTest, TheTexturePanelOpensWithATextureChoiceAndShowsTheCustomizationsPrice) {
    auto clothes = Popup("customization_category_clothes");
    view->Bind(clothes);
    clothes->Bind(view);
    Frames(2);
    auto* drawer = view->customizationInfoDrawer.Get();
    ASSERT_NE(drawer, nullptr);
    // The shipped layout holds two listeners, the texture panel first and the premium colour panel
    // second. The casts below rely on that order.
    ASSERT_EQ(drawer->customizationListeners.size(), 2u);
    auto* textures =
        dynamic_cast<PopupUI::CustomizationTextureListener*>(drawer->customizationListeners[0].Get());
    auto* premium = dynamic_cast<PopupUI::CustomizationPremiumBackgroundColorListener*>(
        drawer->customizationListeners[1].Get());
    ASSERT_NE(textures, nullptr);
    ASSERT_NE(premium, nullptr);
    // The listener's target is compared by address: it must be the look's own cloak entry, not one
    // like it.
    ASSERT_EQ(textures->Target().get(), look->CustomizationByID("cloak")) << "bound with the entry";
    for (auto* card : drawer->modifiers->Items())
        EXPECT_NE(dynamic_cast<Drawers::CustomizationModifierTextureSelectorDrawer*>(card), nullptr);

    // Nothing was chosen, yet the plain texture already counts as a texture choice, so the panel
    // is open and its widget marked as selected. The price is the cloak's 70 although the current
    // choice is free.
    EXPECT_TRUE(textures->textureWidget->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(textures->texturesCanvasGroup->Interactable()) << "the default texture is the choice";
    EXPECT_TRUE(textures->transition->IsVisible());
    EXPECT_TRUE(textures->textureWidget->selectedObjects.front()->ActiveSelf());
    EXPECT_TRUE(textures->priceGroups.front()->ActiveSelf());
    EXPECT_EQ(textures->priceTexts.front()->GetText(), "70");
    EXPECT_FALSE(premium->premiumColorWidget->GetGameObject()->ActiveSelf()) << "no paid background here";

    // Closed by the player, the widget opens it again.
    textures->SetPanelActive(false);
    EXPECT_FALSE(textures->texturesCanvasGroup->Interactable());
    EXPECT_FALSE(textures->transition->IsVisible());
    // The press must be accepted as well as open the panel, so the widget's button has to stay
    // usable while the panel is closed.
    ASSERT_TRUE(textures->textureWidgetButton->Press());
    EXPECT_TRUE(textures->texturesCanvasGroup->Interactable());

    // The listeners belong to the view and not to the model, so the pointers taken above are still
    // good after binding to another popup.
    auto again = Popup("customization_category_clothes", true);
    view->Bind(again);
    again->Bind(view);
    Frames(2);
    EXPECT_FALSE(textures->priceGroups.front()->ActiveSelf()) << "a re-customization shows no price";
}

// The paid background colours' panel, on an entity customization of free and paid backgrounds.
TEST_F(CustomizationPopupTest, ThePremiumColourPanelFollowsAPaidBackgroundAndClosesForOtherSubCategories) {
    // Builds the customization by hand, since the shared config has no backgrounds. Two things
    // close the panel: choosing a free background, and leaving for another sub-category.
    auto background = std::make_shared<EntityCustomization>();
    background->id = "background";
    background->modifiers = {Modifier<CustomizationModifierBackground>("night"),
                             Modifier<CustomizationModifierBackground>("gold", true)};
    auto entity = std::make_shared<EntityCustomizationInfo>(background);
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Listener");
    // Inactive until its widget, button and panel are assigned, so that enabling finds them and
    // can take the click.
    object->SetActive(false);
    auto* listener = object->AddComponent<PopupUI::CustomizationPremiumBackgroundColorListener>();
    auto* widget = Engine::GameObject::Create("Widget", object->GetTransform())
                       ->AddComponent<Drawers::CustomizationModifierTextureWidget>();
    listener->premiumColorWidget = widget;
    listener->premiumColorWidgetButton =
        Engine::GameObject::Create("Button", object->GetTransform())->AddComponent<Engine::Button>();
    listener->colorsCanvasGroup =
        Engine::GameObject::Create("Panel", object->GetTransform())->AddComponent<Engine::CanvasGroup>();
    object->SetActive(true);
    auto body = Popup("customization_category_body");
    // The popup model is given first, since the listener follows its sub-category changes; the
    // entry whose choices it follows is bound afterwards.
    listener->Init(body, false);
    listener->Bind(entity);

    struct Case {
        const char* choice;
        bool open;
    };
    // Night comes twice, so the panel is seen closed at first, opened by gold and closed again.
    // The widget stays visible throughout, because it depends on a paid background existing, not
    // on its being chosen.
    for (const Case c : {Case{"night", false}, Case{"gold", true}, Case{"night", false}}) {
        SCOPED_TRACE(c.choice);
        entity->Select(background->ModifierById(c.choice));
        EXPECT_TRUE(widget->GetGameObject()->ActiveSelf()) << "a paid background exists";
        EXPECT_EQ(listener->colorsCanvasGroup->Interactable(), c.open);
        // Interaction and raycasts go together: a closed panel that still blocked raycasts would
        // swallow the clicks meant for what lies behind it.
        EXPECT_EQ(listener->colorsCanvasGroup->BlocksRaycasts(), c.open);
    }
    entity->Select(background->ModifierById("gold"));
    ASSERT_TRUE(listener->colorsCanvasGroup->Interactable());
    // Index 0 is already selected, so another index is needed to make a real change of
    // sub-category. The choice of gold itself stays as it was.
    body->Select(body->CustomizationSubCategories().at(1));
    EXPECT_FALSE(listener->colorsCanvasGroup->Interactable()) << "another sub-category closes the panel";
}

// Tests the window's panels against a host that records requests. What a panel passes on is
// collected as words in one list, so both the kind and the order of the signals can be compared.
class CustomizationPanelsTest : public CustomizationPopupTest {
protected:
    void SetUp() override {
        CustomizationPopupTest::SetUp();
        host->player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        host->screens = screens;
    }

    template <class TPanel>
    TPanel* Panel(const char* category = "") {
        auto* panel = Engine::GameObject::Create<Engine::RectTransform>("Panel")->AddComponent<TPanel>();
        // The sect panel is not a category editor and has no category to set. The branch is
        // dropped at compile time for such panels.
        if constexpr (std::is_base_of_v<Window::CategoryEditorPanel, TPanel>) panel->category = category;
        panel->SetHost(host);
        // The subscriptions are stored in the fixture so that they last beyond this helper. All
        // panels of a test write into the same signals.
        subscriptions.push_back(panel->OnNext.Subscribe([this] { signals.push_back("next"); }));
        subscriptions.push_back(panel->OnFinish.Subscribe([this] { signals.push_back("finish"); }));
        subscriptions.push_back(panel->OnClose.Subscribe([this] { signals.push_back("close"); }));
        return panel;
    }

    std::shared_ptr<PanelHost> host = std::make_shared<PanelHost>();
    std::vector<std::string> signals;
    std::vector<Engine::Subscription> subscriptions;
};

// A panel has to pick its view, its category and whether this is a re-customization, and put them
// into one popup request. The model in that request is then used as the player would use it, to
// see the signals come back through the panel.
TEST_F(CustomizationPanelsTest, TheEditorPanelsOpenTheirViewOverTheirCategoryAndPassTheSignalsOn) {
    struct Case {
        const char* name;
        // A function rather than a panel, so each panel is created in its own pass of the loop and
        // not while the table is built.
        std::function<Window::CharacterCreationPanel*()> make;
        CustomizationStage stage;
        const char* viewId;
        const char* category;
        bool recustomize;
    };
    // The re-customize stage counts for the body alone: the clothes panel is given the same stage
    // and must still make an ordinary popup.
    const Case cases[] = {
        {"body in creation", [this] { return Panel<Window::BodySelectPanel>("customization_category_body"); },
         CustomizationStage::Body, "BodyCustomizationPopupView", "customization_category_body", false},
        {"body when re-customizing",
         [this] { return Panel<Window::BodySelectPanel>("customization_category_body"); },
         CustomizationStage::Recustomize, "BodyCustomizationPopupView", "customization_category_body", true},
        {"clothes, never a re-customization",
         [this] { return Panel<Window::ClothesSelectPanel>("customization_category_clothes"); },
         CustomizationStage::Recustomize, "ClothesCustomizationPopupView", "customization_category_clothes",
         false},
        {"sect attachments",
         [this] { return Panel<Window::SectClothesSelectionPanel>("customization_category_clothes"); },
         CustomizationStage::Sect, "SectAttachmentsCustomizationPopupView", "customization_category_clothes",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are shared by all rows, so they are emptied before each panel is set up.
        host->requests.clear();
        signals.clear();
        c.make()->Setup(look, c.stage);
        ASSERT_EQ(host->requests.size(), 1u);
        EXPECT_EQ(host->requests[0].viewId, c.viewId);
        auto model = std::dynamic_pointer_cast<CustomizationPopupViewModel>(host->requests[0].model);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->IsRecustomize(), c.recustomize);
        // The model must work on the environment the host offers, the source of the prices and
        // stored choices.
        EXPECT_EQ(model->Environment(), screens);
        ASSERT_FALSE(model->CustomizationSubCategories().empty());
        EXPECT_EQ(model->CustomizationSubCategories().front()->CategoryId(), c.category);
        // The popup's confirm moves the window on; its close breaks the stage off.
        for (int press = 0; press < 5 && !model->TryStartPaidAction(); ++press) {
        }
        // The presses above have walked through the sub-categories: the body takes two that move
        // on and a third that is accepted, well within the limit of five.
        model->PaidAction();
        // Confirming comes first and drops the other callbacks, so this click must add no close
        // signal after the next.
        model->ProcessClickClose();
        EXPECT_EQ(signals, (std::vector<std::string>{"next"})) << "a confirmed popup drops its close";
    }
    // An unknown category opens nothing and says so.
    host->requests.clear();
    // The category is looked up by name when the panel is set up. If it is not found there is no
    // model to make, so the panel logs the name and asks for no popup.
    Panel<Window::ClothesSelectPanel>("customization_category_wings")->Setup(look, CustomizationStage::Body);
    EXPECT_TRUE(host->requests.empty());
    EXPECT_TRUE(log->Contains("CategoryEditorPanel unknown category customization_category_wings"));
}

TEST_F(CustomizationPanelsTest, TheSectPanelOpensTheSectScreenOnAKnownSectAndMovesOnWhenItHid) {
    // Only 1 and 2 are enabled, so 9 stands for a sect the game does not offer. It is set before
    // Setup because the panel corrects it there.
    look->SectIdObservable.SetValue(9);
    auto* panel = Panel<Window::SectSelectPanel>();
    panel->Setup(look, CustomizationStage::Sect);
    ASSERT_EQ(host->requests.size(), 1u);
    EXPECT_EQ(host->requests[0].viewId, "SectSelectPopupView");
    EXPECT_NE(look->SectId(), 9) << "an unknown sect is replaced before the screen opens";
    auto model = std::dynamic_pointer_cast<PopupUI::SectSelectPopupViewModel>(host->requests[0].model);
    ASSERT_NE(model, nullptr);
    // Opening the screen must not move the window on by itself; the signal waits until the screen
    // has been hidden.
    EXPECT_TRUE(signals.empty());
    // Called by hand, as the recording host shows no real screen that could hide.
    model->AfterHide();
    EXPECT_EQ(signals, (std::vector<std::string>{"next"}));
}

}  // namespace
}  // namespace CustomizationTests
