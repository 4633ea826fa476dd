// The clan choice's shipped carousel: the enabled clans placed around the selected one and faded by their
// distance, a new selection animated the shorter way round with the carousel locked meanwhile, the
// entities of every clan card chosen through the popup, the clan card's parts, and the equality of a
// clan entity.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Purchasing.h"
#include "Engine/Random.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/ClanSelectDouble.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Drawers/ClanCarouselDrawer.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Customization/UI/CustomizationLayouts.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/CreationLayouts.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"

namespace ClanSelectTests {
namespace {

using namespace Gameplay::Customization;
using Drawers::ClanEntityData;
using Drawers::ClanEntitySelectorDrawer;
using Drawers::ClanSelectorDrawer;
using Window::ClanSelectPopupView;
using Window::ClanSelectPopupViewModel;

// Clans 0 to 3, of which the server enables 0, 1 and 2; clan 0 has entities 0 and 1 (1 unavailable), the
// others one each; clan 2 is paid and has professions.
std::shared_ptr<CustomizationModuleConfig> Config() {
    auto config = std::make_shared<CustomizationModuleConfig>();
    // One clan more than LookOnClans enables is built here, so the config holds clan 3 and the
    // carousel has something to leave out.
    for (int id = 0; id < 4; ++id) {
        auto clan = std::make_shared<ClanConfig>();
        clan->id = id;
        // The names and icons are built from the ids, so a test can tell from the text alone which
        // config reached a drawer: entity 0 of clan 2 reads "entity_2_0".
        clan->name = "clan_" + std::to_string(id);
        clan->icon = "clan_icon_" + std::to_string(id);
        clan->paidClan = id == 2;
        if (id == 2) clan->professions = {"profession_a", "profession_b"};
        for (int entityId = 0; entityId < (id == 0 ? 2 : 1); ++entityId) {
            auto entity = std::make_shared<ClanEntityConfig>();
            entity->id = entityId;
            entity->name = "entity_" + std::to_string(id) + "_" + std::to_string(entityId);
            // False for one pair alone, clan 0 with entity 1; the locked card test needs that
            // entity next to an available one in the same clan.
            entity->available = !(id == 0 && entityId == 1);
            clan->clanEntities.push_back(entity);
        }
        config->clanConfigs.push_back(clan);
    }
    return config;
}

// Builds the popup with its shipped layout and binds it to a real view model, so the tests drive
// the carousel through the model or a card's button and read the outcome from the drawers. The
// look starts on clan 0, which is why the first positions are centred on item 0.
class ClanCarouselTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the view model is made: LookOnClans fills environment->look, and the
        // model's constructor is given that pointer.
        registry = LookOnClans(Config(), *environment, random);

        auto* object = Engine::GameObject::Create<Engine::RectTransform>("ClanSelectPopupView");
        // The object stays inactive while the component is added, its editor data set and its
        // layout built. Activating it earlier would wake a view whose parts are not wired yet.
        object->SetActive(false);
        view = object->AddComponent<ClanSelectPopupView>();
        view->SetEditorData(0, Core::UI::UIElement::UiGroup::Popup, Core::UI::UIElement::OnAwakeAction::Hide);
        Window::CreationLayouts::ClanSelectPopup(*view);
        object->SetActive(true);
        // No product and no next or close callback are given, since these tests select clans but
        // never apply, buy or close.
        model = std::make_shared<ClanSelectPopupViewModel>(environment->look, nullptr, environment, nullptr,
                                                           nullptr);
        // The view is shown before the two bindings, and one frame runs after them, so the tests
        // start from a carousel that has been laid out.
        view->Show();
        model->Bind(view);
        view->Bind(model);
        Frames(1);
        carousel = dynamic_cast<Drawers::ClanCarouselDrawer*>(view->clanCarousel.Get());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use carousel
        // without checking it again.
        ASSERT_NE(carousel, nullptr) << "the shipped popup holds the carousel";
    }
    void TearDown() override {
        // The model is disposed while the view it is bound to still exists; then the view's object
        // goes, and the engine fixture ends last.
        model->Dispose();
        Engine::Object::Destroy(view->GetGameObject());
        EngineFixture::TearDown();
    }

    // Reads the items anew at each call. With the enabled ids 0, 1 and 2 the position in the
    // result is also the clan id, which the tests use when they write clans[1] for clan 1. An item
    // of another type would appear as null.
    std::vector<ClanSelectorDrawer*> Clans() const {
        std::vector<ClanSelectorDrawer*> clans;
        for (auto* item : carousel->collection->Items())
            clans.push_back(dynamic_cast<ClanSelectorDrawer*>(item));
        return clans;
    }
    // Runs the frames until the carousel has stopped; false when it never does.
    bool SettleCarousel() {
        // The cap of 200 frames turns a move that never ends into a failed assertion instead of a
        // test run that hangs.
        for (int i = 0; i < 200 && carousel->IsAnimating(); ++i) Frames(1);
        return !carousel->IsAnimating();
    }

    // The look is given this object's address, so it is declared before environment: members are
    // destroyed in reverse order, and the environment's look goes first. The fixed seed keeps runs
    // repeatable.
    Engine::RandomSource random{5};
    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<ClanSelectPopupViewModel> model;
    // Not owned by the fixture: view and carousel live with the popup's object, which TearDown
    // destroys.
    ClanSelectPopupView* view = nullptr;
    Drawers::ClanCarouselDrawer* carousel = nullptr;
};

TEST_F(ClanCarouselTest, TheEnabledClansSitAroundTheSelectedOneFadedByTheirDistance) {
    const auto clans = Clans();
    // Checked with ASSERT because the cases below index items 0 to 2 directly.
    ASSERT_EQ(clans.size(), 3u) << "clan 3 is not enabled";
    std::vector<int> ids;
    for (auto* clan : clans) {
        ASSERT_NE(clan, nullptr) << "every item is a clan selector";
        ids.push_back(clan->Target()->target->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(carousel->drawIndex(), 0.0f);
    // Three in view: the centre fully shown, the neighbours at the edge of the fade, each the shorter way
    // round (the last clan sits above the first).
    struct Case {
        int item;
        float y;
        float alpha;
    };
    // Taken from the drawer instead of written as a number, so the expectations follow whatever
    // spacing the layout sets.
    const float active = carousel->distanceActive;
    // With three items and the draw index at 0, item 1 is one step forward and sits at -active.
    // Item 2 is two steps forward but one step back, so it sits at +active. Both are one step from
    // the centre, where the alpha has already reached 0.
    for (const Case c : {Case{0, 0.0f, 1.0f}, Case{1, -active, 0.0f}, Case{2, active, 0.0f}}) {
        EXPECT_FLOAT_EQ(clans[c.item]->GetTransform()->LocalPosition().y, c.y) << c.item;
        EXPECT_FLOAT_EQ(clans[c.item]->_canvasGroup->Alpha(), c.alpha) << c.item;
    }
}

TEST_F(ClanCarouselTest, ANewSelectionAnimatesTheShorterWayWhileTheCarouselIsLocked) {
    auto* group = carousel->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    // From the first clan to the last: one step back over the wrap, not two forward.
    model->Select(registry->ClanByID(2));
    // No frame has run since Select, so the move and the lock must begin within the selection
    // itself.
    ASSERT_TRUE(carousel->IsAnimating());
    EXPECT_FALSE(group->Interactable());
    // Few enough frames that the move is still under way when the index is read.
    Frames(3);
    // The index is kept within the ring of three: a step back from 0 to, say, -0.2 reads as 2.8
    // and then falls towards 2. Going forward instead would pass through values between 0 and 2
    // and fail the first check.
    const float midway = carousel->drawIndex();
    EXPECT_GT(midway, 2.0f) << "going back from 0 wraps to just below 3";
    EXPECT_LT(midway, 3.0f);
    ASSERT_TRUE(SettleCarousel());
    // A tolerance is used here because the index is the end of an animation, unlike the exact 0 of
    // the untouched carousel.
    EXPECT_NEAR(carousel->drawIndex(), 2.0f, 1e-4f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_NEAR(Clans()[2]->GetTransform()->LocalPosition().y, 0.0f, 1e-3f) << "the selected clan is centred";

    // A move of one step goes straight there.
    model->Select(registry->ClanByID(1));
    // From index 2 to 1 there is no wrap, so this covers the plain direction after the wrapped
    // one.
    ASSERT_TRUE(SettleCarousel());
    EXPECT_NEAR(carousel->drawIndex(), 1.0f, 1e-4f);
}

TEST_F(ClanCarouselTest, UnbindingMidwayEndsTheMoveSoTheCarouselIsFreeWhenBoundAgain) {
    auto* group = carousel->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    model->Select(registry->ClanByID(1));
    Frames(2);
    ASSERT_TRUE(carousel->IsAnimating());
    // The lock is confirmed first; without it the later check that the group is interactable would
    // pass even if nothing had been locked.
    ASSERT_FALSE(group->Interactable());

    // The popup closes mid-move; the cached one is later bound again.
    carousel->Bind(std::shared_ptr<ClanSelectPopupViewModel>());
    // No frame runs between the empty binding and these checks, so the unbinding itself must
    // finish the move and release the lock.
    EXPECT_FALSE(carousel->IsAnimating());
    EXPECT_TRUE(group->Interactable());
    EXPECT_NEAR(carousel->drawIndex(), 1.0f, 1e-4f) << "the move ends where it was going";
    // Binding again with clan 1 still selected must centre it without leaving the group locked.
    carousel->Bind(model);
    Frames(1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_NEAR(Clans()[1]->GetTransform()->LocalPosition().y, 0.0f, 1e-3f) << "the selected clan is centred";
}

TEST_F(ClanCarouselTest, AClanCardsSelectButtonChoosesItsClan) {
    auto clans = Clans();
    ASSERT_EQ(clans.size(), 3u);
    // front() on an empty list is undefined, so the button's presence is asserted before the
    // press.
    ASSERT_FALSE(clans[1]->_buttons.empty());
    clans[1]->_buttons.front()->Press();
    ASSERT_NE(model->Selected(), nullptr);
    EXPECT_EQ(model->Selected()->id, 1);
    ASSERT_TRUE(SettleCarousel());
    // The drawers are fetched again after the move, so the checks do not depend on the same items
    // surviving a selection.
    clans = Clans();
    EXPECT_TRUE(clans[1]->_selectedStateElements.front()->ActiveSelf());
    EXPECT_FALSE(clans[0]->_selectedStateElements.front()->ActiveSelf());
    EXPECT_NEAR(clans[1]->GetTransform()->LocalPosition().y, 0.0f, 1e-3f) << "the chosen clan is centred";

    // The paid clan is chosen the same way; its card shows it as selected.
    clans[2]->_buttons.front()->Press();
    ASSERT_TRUE(SettleCarousel());
    EXPECT_EQ(model->Selected()->id, 2);
    EXPECT_TRUE(Clans()[2]->_selectedStateElements.front()->ActiveSelf());
}

TEST_F(ClanCarouselTest, EveryClanCardListsItsEntitiesChosenThroughThePopup) {
    const auto clans = Clans();
    auto* first = clans[0];
    const auto entities = first->_entities->Items();
    ASSERT_EQ(entities.size(), 2u);
    auto* second = dynamic_cast<ClanEntitySelectorDrawer*>(entities[1]);
    ASSERT_NE(second, nullptr);
    // The unavailable entity shows locked and cannot be chosen.
    EXPECT_TRUE(second->_lockedStateElements.front()->ActiveSelf());
    second->_buttons.front()->Press();
    // Entity 0 was selected before the press and must still be, which shows that the press on
    // entity 1 had no effect.
    EXPECT_EQ(model->SelectedEntity().ClanEntity->id, 0);

    // Entities are listed in config order, so index 0 is the available entity and index 1 the
    // locked one.
    auto* other = dynamic_cast<ClanEntitySelectorDrawer*>(first->_entities->Items()[0]);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->_selectedStateElements.front()->ActiveSelf()) << "entity 0 of clan 0 is the look's";
    EXPECT_FALSE(second->_selectedStateElements.front()->ActiveSelf());

    // Choosing the first entity of clan 1 through its card selects it in the popup's clan.
    model->Select(registry->ClanByID(1));
    // Entity 0 exists in every clan of this config, so its id alone proves little; the checks
    // below also look at the clan it is paired with.
    auto* clanOne = dynamic_cast<ClanEntitySelectorDrawer*>(Clans()[1]->_entities->Items().at(0));
    ASSERT_NE(clanOne, nullptr);
    EXPECT_EQ(clanOne->Target()->target->Clan->id, 1) << "paired with the selected clan";
    EXPECT_TRUE(clanOne->_selectedStateElements.front()->ActiveSelf());
}

TEST_F(ClanCarouselTest, TheClanCardShowsTheFreeOrPaidPartsTextsSpritesAndListsThatExist) {
    // This is the popup's single card of the selected clan, separate from the cards inside the
    // carousel.
    auto* card = view->clan.Get();
    ASSERT_NE(card, nullptr);
    // Looks at the first object of a list only, and needs the list to hold at least one.
    auto activeSelf = [](const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        return objects.front()->ActiveSelf();
    };
    EXPECT_TRUE(activeSelf(card->_activeForFree));
    EXPECT_FALSE(activeSelf(card->_activeForPaid));
    EXPECT_EQ(card->nameText->Term(), "clan_0");
    EXPECT_FALSE(card->_professionsHeader->ActiveSelf()) << "clan 0 has no professions";
    EXPECT_EQ(card->_entities->Items().size(), 2u);
    ASSERT_NE(card->_icon->Target(), nullptr);
    EXPECT_EQ(card->_icon->Target()->Name(), "clan_icon_0");
    EXPECT_EQ(card->_symbol->Target(), nullptr) << "an empty sprite name shows nothing";

    model->Select(registry->ClanByID(2));
    // Gives the card a frame to follow the new selection before its parts are read.
    Frames(1);
    EXPECT_FALSE(activeSelf(card->_activeForFree));
    EXPECT_TRUE(activeSelf(card->_activeForPaid));
    EXPECT_TRUE(card->_professionsHeader->ActiveSelf());
    EXPECT_EQ(card->_professions->Items().size(), 2u);
    auto* entity = dynamic_cast<Drawers::ClanEntityDrawer*>(card->_entities->Items().at(0));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->_name->Term(), "entity_2_0");
}

TEST(ClanEntityDataTest, EqualWhenTheClanIdsAndTheEntityIdsAreEqual) {
    // Makes a new config at each call, so two clan(1) values are different objects with the same
    // id and can be equal by id alone.
    auto clan = [](int id) {
        auto config = std::make_shared<ClanConfig>();
        config->id = id;
        return config;
    };
    ClanEntityConfig zero;
    zero.id = 0;
    // A second object with id 0, so that a comparison of entity addresses would fail the first
    // row.
    ClanEntityConfig alsoZero;
    alsoZero.id = 0;
    ClanEntityConfig one;
    one.id = 1;
    struct Case {
        ClanEntityData a;
        ClanEntityData b;
        bool equal;
    };
    // Row 0 has different objects with equal ids. Rows 1 and 2 differ in one id each, rows 3 and 4
    // lack the clan or the entity on one side, and row 5 compares two nulls with a default value,
    // which must be equal.
    const Case cases[] = {
        {{&zero, clan(1)}, {&alsoZero, clan(1)}, true}, {{&zero, clan(1)}, {&one, clan(1)}, false},
        {{&zero, clan(1)}, {&zero, clan(2)}, false},    {{&zero, nullptr}, {&zero, clan(1)}, false},
        {{nullptr, clan(1)}, {&zero, clan(1)}, false},  {{nullptr, nullptr}, {}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << i;
}

}  // namespace
}  // namespace ClanSelectTests
