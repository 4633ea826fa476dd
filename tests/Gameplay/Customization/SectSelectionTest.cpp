// The sect screens: the choice in the look's sect id, the price button's values and its confirmation with
// this controller, the paid action, the carousel's active entry and the sect-selected popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationScreensDouble.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Customization/UI/CustomizationLayouts.h"
#include "Gameplay/Customization/UI/SectSelection.h"

namespace CustomizationTests {
namespace {

using namespace Gameplay::Customization;
using namespace Gameplay::Customization::UI;

// Builds the chain the screens work on: the registry knows the sects, the look holds the chosen
// id, the fixed-level look wraps it for display, and the popup model acts on the wrapper. Tests
// change or read the inner look to prove that the wrapper passes the choice through both ways.
class SectSelectionTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto config = std::make_shared<CustomizationModuleConfig>();
        config->clanConfigs.push_back(std::make_shared<ClanConfig>());
        config->clanConfigs.front()->clanEntities.push_back(std::make_shared<ClanEntityConfig>());
        // Indexed by sect id minus one: sect 1 has no price, sect 2 costs 150 blood drops and sect
        // 3 costs 20 gold. The price button test relies on these three kinds.
        const std::vector<std::vector<Gameplay::Items::InventoryItemPair>> prices = {
            {}, {{"currency_blooddrop", 150}}, {{"gold", 20}}};
        for (int id = 1; id <= 3; ++id) {
            auto sect = std::make_shared<SectConfig>();
            sect->id = id;
            sect->name = "customization/sect_" + std::to_string(id);
            sect->price = prices[static_cast<std::size_t>(id - 1)];
            config->sectConfigs.push_back(sect);
        }
        CustomizationController::Dependencies d;
        d.moduleConfig = config;
        d.enabledSects = {1, 2, 3};
        // The registry must exist before the lines below: the look is given a getter that reads
        // this member when called, and the list of available sects is taken from it at once.
        registry = std::make_shared<CustomizationController>(std::move(d));
        look = std::make_shared<CustomizationInfo>([this] { return registry; });
        // The look starts with sect 1 at level 2, so selecting sect 1 again is no change.
        look->SetCustomizationData("", 0, 0, 1, 2, std::nullopt, std::nullopt, {}, true);
        screens->sects = registry->AvailableSectConfigs();
        // The sect stage shows the player's look at level 3 with the sect equipment.
        shown = std::make_shared<FixedLevelCustomizationInfo>(
            look, 3, FixedLevelCustomizationInfo::EquipmentMode::Sect,
            [this](int clanId) -> const ClanEquipment& { return registry->GetClanEquipment(clanId); });
        // The callback counts how often the screen's hiding moves the flow on; the tests expect it
        // to stay 0 until a payment goes through.
        model = std::make_shared<SectSelectPopupViewModel>(
            shown, nullptr, [this] { ++afterHides; }, screens);
    }

    std::shared_ptr<SectConfig> Sect(int id) const { return registry->SectById(id); }

    // The shipped layout of the sect screen, shown and bound as the screen manager does.
    SectSelectPopupView* ShownSelectView() {
        // The object stays inactive until the layout has filled in the view's fields, and only
        // then is it activated and shown. Binding goes both ways, model to view and view to model,
        // and two frames pass so that work put off to a later frame is done before a test reads
        // the view.
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("SectSelectPopupView");
        object->SetActive(false);
        auto* view = object->AddComponent<SectSelectPopupView>();
        CustomizationLayouts::SectSelectPopup(*view);
        object->SetActive(true);
        view->Show();
        model->Bind(view);
        view->Bind(model);
        Frames(2);
        return view;
    }

    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<CustomizationInfo> look;
    std::shared_ptr<FixedLevelCustomizationInfo> shown;
    std::shared_ptr<CustomizationScreensDouble> screens = std::make_shared<CustomizationScreensDouble>();
    std::shared_ptr<SectSelectPopupViewModel> model;
    int afterHides = 0;
};

// Follows one choice through the model, the wrapper and the inner look, and counts the three
// notices it causes.
TEST_F(SectSelectionTest, SelectingWritesTheWrappedLooksSectAndRaisesOnlyOnAChange) {
    std::vector<int> selected;
    int prices = 0;
    int refreshes = 0;
    // A missing sect is recorded as -1, so an unexpected null shows up in the list instead of
    // crashing the callback.
    auto onSelect =
        model->onSelectSect.Subscribe([&](const auto& sect) { selected.push_back(sect ? sect->id : -1); });
    auto onPrice = model->OnRefreshPrice().Subscribe([&] { ++prices; });
    auto onRefresh = model->onRefresh.Subscribe([&] { ++refreshes; });
    EXPECT_EQ(model->Selected()->id, 1);
    model->Select(Sect(2));
    EXPECT_EQ(look->SectId(), 2);
    EXPECT_EQ(model->Selected()->id, 2);
    // The second selection of sect 2 must stay silent. With the outside change to 3 that makes two
    // changes in all: the list is 2, 3, and the price and refresh counts are 2 each.
    model->Select(Sect(2));
    // A change from elsewhere is followed too.
    look->SectIdObservable.SetValue(3);
    EXPECT_EQ(selected, (std::vector<int>{2, 3}));
    EXPECT_EQ(prices, 2);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(log->Contains("Sect selected 2"));

    // After disposal the model no longer follows the look: the change to sect 1 adds no third
    // entry.
    model->Dispose();
    look->SectIdObservable.SetValue(1);
    EXPECT_EQ(selected.size(), 2u);
}

// The look of the button and the check of the wallet are separate: the text counts blood drops
// alone, while the payment needs every currency of the price.
TEST_F(SectSelectionTest, ThePriceButtonConfirmsEvenAFreeSectAndPaysOnlyWithTheWholePrice) {
    auto* view = ShownSelectView();
    auto* button = view->confirmButton.Get();
    // A reference, not a copy, so amounts written here are the ones the button checks and payment
    // reduces.
    auto& wallet = screens->priceButton->inventory;
    wallet["currency_blooddrop"] = 100;

    struct Case {
        const char* name;
        int sect;
        bool freeLook;
        std::string priceText;
        bool confirmation;  // else the no-currency dialog
    };
    // Sect 1 asks for nothing, so nothing can be lacking and the confirmation opens. Sect 2 needs
    // 150 against 100 held. Sect 3 has no blood drops in its price, hence "-0", but the wallet
    // holds no gold against the 20 asked, so the no-currency dialog opens.
    const Case cases[] = {
        {"a sect without a price shows the free look and still asks", 1, true, "-0", true},
        {"150 blood drops with 100 held offers the shop", 2, false, "-150", false},
        {"a price of gold alone shows the free look yet needs the gold", 3, true, "-0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that entry 0 is the dialog of this press.
        screens->priceButton->dialogs.clear();
        model->Select(Sect(c.sect));
        EXPECT_EQ(button->activeForFree.front()->ActiveSelf(), c.freeLook);
        EXPECT_EQ(button->activeForPaid.front()->ActiveSelf(), !c.freeLook);
        EXPECT_EQ(button->price->GetText(), c.priceText);
        button->buttons.front()->Press();
        ASSERT_EQ(screens->priceButton->dialogs.size(), 1u);
        // Compares two truth values: the title must be the no-currency one exactly when no
        // confirmation is expected.
        EXPECT_EQ(screens->priceButton->dialogs[0]->title == "popup/dialog_no_currency_title",
                  !c.confirmation);
        EXPECT_TRUE(view->IsVisible()) << "nothing is paid before the dialog's yes";
        EXPECT_EQ(afterHides, 0);
    }

    // The yes of a held price pays it, reports the sect and hides the screen, which moves the stage on.
    wallet["gold"] = 25;
    screens->priceButton->dialogs.clear();
    button->buttons.front()->Press();
    ASSERT_EQ(screens->priceButton->dialogs.size(), 1u);
    screens->priceButton->dialogs[0]->ProcessClickYes();
    EXPECT_EQ(wallet["gold"], 5);
    EXPECT_EQ(wallet["currency_blooddrop"], 100);
    EXPECT_EQ(screens->events, (std::vector<std::string>{"sect_select sect_id=3"}));
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(afterHides, 1);
}

TEST_F(SectSelectionTest, TheAboutButtonShowsTheSelectedSect) {
    auto* view = ShownSelectView();
    // Sect 2 is not the starting choice, so the info popup and the drawer can show it only by
    // following the selection.
    model->Select(Sect(2));
    EXPECT_EQ(view->sectDrawer->title->Term(), "");
    view->aboutButton->Press();
    ASSERT_EQ(screens->sectInfos.size(), 1u);
    EXPECT_EQ(screens->sectInfos[0]->Sect()->id, 2);
    EXPECT_EQ(view->sectDrawer->nameText->Term(), "customization/sect_2");
    EXPECT_EQ(view->sectCollection->Items().size(), 3u);
}

// Drives the carousel through the look's sect id and lets each animation settle before checking
// positions, because entries move over several frames.
TEST_F(SectSelectionTest, TheCarouselCentresAndShowsTheSelectedSectOrTheFirst) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("Carousel");
    auto* carousel = object->AddComponent<SectCarouselDrawer>();
    // The last check of each case reads this distance: the entry after the centred one must rest
    // at y -100.
    carousel->distanceActive = 100.0f;
    carousel->distanceInactive = 80.0f;
    carousel->speed = 4.0f;
    auto* list = Engine::GameObject::Create<Engine::RectTransform>("List", object->GetTransform())
                     ->AddComponent<::Core::UI::Drawers::UICollectionDrawer>();
    // The template is built with the selector and canvas group that the checks read from each
    // copy. It is switched off because it serves only as a pattern for the entries.
    auto* entry = Engine::Prefab::Build(
        [](Engine::Transform* parent) -> Engine::GameObject* {
            auto* entryObject = Engine::GameObject::Create<Engine::RectTransform>("Entry", parent);
            auto* selector = entryObject->AddComponent<SectSelectorDrawer>();
            selector->canvasGroup = entryObject->AddComponent<Engine::CanvasGroup>();
            return entryObject;
        },
        object->GetTransform());
    entry->SetActive(false);
    list->template_ = entry->GetComponent<::Core::UI::Drawers::UIDrawer<>>();
    list->container = object->GetTransform();
    // The collection, with its template and container, has to be in place before Bind, which fills
    // it with one entry per enabled sect.
    carousel->collection = list;
    carousel->Bind(model);
    ASSERT_EQ(carousel->itemsCount(), 3);
    // The sect, the entry it sits in (0 when the look has no enabled sect).
    const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {2, 1}, {0, 0}};
    for (const auto& [sectId, active] : cases) {
        look->SectIdObservable.SetValue(sectId);
        // The argument 7 lies outside the entries 0 to 2, so the answer can come only from the
        // chosen sect.
        EXPECT_EQ(carousel->GetActiveIndex(7.0f), active) << sectId;
        // The limit of 100 frames turns an animation that never settles into a failure at the next
        // line instead of an endless loop.
        for (int i = 0; i < 100 && carousel->IsAnimating(); ++i) Frames(1);
        ASSERT_FALSE(carousel->IsAnimating()) << sectId;
        EXPECT_NEAR(carousel->drawIndex(), static_cast<float>(active), 1e-4f) << sectId;
        const auto items = list->Items();
        auto* centred = dynamic_cast<SectSelectorDrawer*>(items.at(static_cast<std::size_t>(active)));
        ASSERT_NE(centred, nullptr);
        EXPECT_NEAR(centred->GetTransform()->LocalPosition().y, 0.0f, 1e-3f) << sectId;
        EXPECT_NEAR(centred->canvasGroup->Alpha(), 1.0f, 1e-4f) << sectId;
        // The modulo checks that the ring closes: with entry 2 centred the next one is entry 0,
        // and it must sit one step below instead of two steps above.
        auto* next = dynamic_cast<SectSelectorDrawer*>(items.at(static_cast<std::size_t>((active + 1) % 3)));
        EXPECT_NEAR(next->GetTransform()->LocalPosition().y, -100.0f, 1e-3f) << "one step down, " << sectId;
    }
}

// The title is a translated format into which the translated sect name is put. "You joined {0}!"
// with sect 2 gives "You joined Lyssa!", and a format without a placeholder stays as it is.
TEST_F(SectSelectionTest, TheSelectedPopupTitlesTheSectAndClosesAfterTheRateUsPrompt) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {{"You joined {0}!", "You joined Lyssa!"}, {"Welcome", "Welcome"}};
    for (const auto& c : cases) {
        screens->translations = {{"customization/sect_selected_title", c.format},
                                 {"customization/sect_2", "Lyssa"}};
        int closes = 0;
        auto complete = std::make_shared<SectSelectionCompletePopupViewModel>(
            Sect(2), shown, [&] { ++closes; }, nullptr, screens);
        EXPECT_EQ(complete->Title(), c.expected);
        // The prompt counter lives in the shared screens double and grows over the cases, so the
        // check compares with the value just before closing.
        const int before = screens->rateUs;
        complete->ProcessClickClose();
        EXPECT_EQ(screens->rateUs, before + 1);
        EXPECT_EQ(closes, 1);
    }
}

}  // namespace
}  // namespace CustomizationTests
