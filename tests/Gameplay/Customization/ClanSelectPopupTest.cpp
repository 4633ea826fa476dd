// The clan step: the selection notices (an entity change raises only the entity's, a clan change both,
// entity first), which of apply, premium apply and buy is offered for a free clan, a paid one without and
// with the product's goods, applying (the server call once, then next), a refused server call keeping the
// popup open, owning the product applying a selected paid clan, the selected clan's starting equipment and
// the paid-clan product's card, and closing raising the close callback.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Purchasing.h"
#include "Engine/Random.h"
#include "Gameplay/Customization/ClanSelectDouble.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace ClanSelectTests {
namespace {

using namespace Gameplay::Customization;
using Gameplay::Customization::Window::ClanEntityData;
using Gameplay::Customization::Window::ClanSelectPopupView;
using Gameplay::Customization::Window::ClanSelectPopupViewModel;
using Gameplay::Customization::Window::IClanSelectEnvironment;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Shop::Configs::IProductConfig;

// Clan 0 (free) with entities 0 and 1, clan 1 (free), clan 2 (paid).
std::shared_ptr<CustomizationModuleConfig> Config() {
    auto config = std::make_shared<CustomizationModuleConfig>();
    // Three clans, the same ids that LookOnClans enables, so each of them can be selected.
    for (int id = 0; id < 3; ++id) {
        auto clan = std::make_shared<ClanConfig>();
        clan->id = id;
        clan->paidClan = id == 2;
        // The second entity of clan 0 lets a test change the entity without changing the clan.
        for (int entityId = 0; entityId < (id == 0 ? 2 : 1); ++entityId) {
            auto entity = std::make_shared<ClanEntityConfig>();
            entity->id = entityId;
            clan->clanEntities.push_back(entity);
        }
        config->clanConfigs.push_back(clan);
    }
    return config;
}

// Assembles the popup by hand from the few parts the tests press or read, then binds it to a real
// view model. What the model does shows up in three places: the environment's calls, the nexts and
// closes counters, and which buttons are active.
class ClanSelectPopupTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registry = LookOnClans(Config(), *environment, random);

        auto* object = Engine::GameObject::Create("ClanSelectPopupView");
        // Inactive until its fields are filled, so that activation further down meets a view with
        // its buttons and lists in place.
        object->SetActive(false);
        view = object->AddComponent<ClanSelectPopupView>();
        view->SetEditorData(0, Core::UI::UIElement::UiGroup::Popup, Core::UI::UIElement::OnAwakeAction::Hide);
        // Creates each button on a child object of its own, so Offered can read the active state
        // of one button without the others.
        auto button = [&](const char* name) {
            return Engine::GameObject::Create(name, object->GetTransform())->AddComponent<Engine::Button>();
        };
        view->applySelectionButton = button("Apply");
        view->applyPremiumButton = button("ApplyPremium");
        view->buyButton = button("Buy");
        view->infoButton = button("Info");
        // Kept in the fixture as well, because the view stores it in a list and the close test
        // presses it directly.
        close = button("Close");
        view->closeButtons = {close};
        // The unary plus turns the lambda into a plain function pointer, which is possible because
        // it captures nothing. It builds one list entry with the parts the equipment test needs: a
        // button to press and one object that marks a paid piece.
        view->equipmentCollectionDrawer = ::UI::uGUIManager::LayoutBuilders::List(
            object->GetTransform(), "Equipment", +[](Engine::Transform* parent) {
                auto* entry = Engine::GameObject::Create("Piece", parent);
                auto* piece = entry->AddComponent<Window::CustomizationEquipmentButton>();
                piece->_button = Engine::GameObject::Create("Button", entry->GetTransform())
                                     ->AddComponent<Engine::Button>();
                piece->paidObjects = {Engine::GameObject::Create("Paid", entry->GetTransform())};
                return entry;
            });
        view->productCard = Engine::GameObject::Create("ProductCard", object->GetTransform())
                                ->AddComponent<Gameplay::Shop::UI::ProductConfigDrawer>();
        object->SetActive(true);

        // The two callbacks only count, so a test can tell how often the popup moved on or closed,
        // and that one did not happen in place of the other.
        model = std::make_shared<ClanSelectPopupViewModel>(
            environment->look, product, environment, [this] { ++nexts; }, [this] { ++closes; });
        view->Show();
        model->Bind(view);
        view->Bind(model);
        Frames(1);
    }
    void TearDown() override {
        model->Dispose();
        Engine::Object::Destroy(view->GetGameObject());
        EngineFixture::TearDown();
    }
    // Joins the names of the active buttons. Comparing the whole string also catches two controls
    // shown at once, which would read "apply buy ".
    std::string Offered() {
        std::string offered;
        if (view->applySelectionButton->GetGameObject()->ActiveSelf()) offered += "apply ";
        if (view->applyPremiumButton->GetGameObject()->ActiveSelf()) offered += "premium ";
        if (view->buyButton->GetGameObject()->ActiveSelf()) offered += "buy ";
        return offered;
    }
    // Runs a few frames so that work started by a press or an event can finish before its effects
    // are checked. It is also used where nothing should happen, to give a wrong call the time to
    // appear.
    void Pump() {
        for (int i = 0; i < 3; ++i) Frames(1);
    }

    Engine::RandomSource random{5};
    std::shared_ptr<CustomizationController> registry;
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    // Its goods and store object are changed or raised by the tests; by default it asks for one
    // clan_ticket.
    std::shared_ptr<PaidClanProduct> product = std::make_shared<PaidClanProduct>();
    std::shared_ptr<ClanSelectPopupViewModel> model;
    ClanSelectPopupView* view = nullptr;
    Engine::Button* close = nullptr;
    int nexts = 0;
    int closes = 0;
};

TEST_F(ClanSelectPopupTest, AnEntityChangeRaisesOnlyItsNoticeAClanChangeBothEntityFirst) {
    std::vector<std::string> notices;
    // Subscribed after SetUp, so the list holds only what the test itself causes. Both handlers
    // write to the same list, which makes the order of the two notices visible.
    auto clan = model->onSelectClan.Subscribe(
        [&](const std::shared_ptr<ClanConfig>& c) { notices.push_back("clan " + std::to_string(c->id)); });
    auto entity = model->onSelectEntity.Subscribe(
        [&](const ClanEntityData& e) { notices.push_back("entity " + std::to_string(e.ClanEntity->id)); });
    // Clan 0 stays selected, so the result must be the entity notice alone.
    model->SelectEntity(*registry->ClanByID(0)->clanEntities[1]);
    EXPECT_EQ(notices, std::vector<std::string>{"entity 1"});
    model->Select(registry->ClanByID(1));
    // Same entity id in the new clan: one entity notice, then the clan's.
    notices.clear();
    // Clans 1 and 2 both have entity 0. The notice still comes, because the selected pair changes
    // with its clan even when the entity id does not.
    model->Select(registry->ClanByID(2));
    EXPECT_EQ(notices, (std::vector<std::string>{"entity 0", "clan 2"}));
    EXPECT_EQ(model->Selected()->id, 2);
    EXPECT_EQ(model->SelectedEntity().Clan->id, 2);
}

TEST_F(ClanSelectPopupTest, TheOfferedControlFollowsTheClanAndThePlayersGoods) {
    struct Case {
        const char* name;
        int clan;
        int tickets;
        std::vector<InventoryItemPair> productItems;
        const char* offered;
    };
    // The paid rows differ only in goods: 0 tickets against 1 needed gives buy, 1 against 1 gives
    // premium. With no items needed, HoldsItems is true even at 0 tickets, so the last row is
    // premium too.
    const std::vector<Case> cases{
        {"a free clan", 1, 0, {{"clan_ticket", 1}}, "apply "},
        {"a paid clan without the goods", 2, 0, {{"clan_ticket", 1}}, "buy "},
        {"a paid clan with the goods", 2, 1, {{"clan_ticket", 1}}, "premium "},
        {"a product without items", 2, 0, {}, "premium "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Goods and product are set before the selection, since the offered control is read
        // straight after it.
        environment->held["clan_ticket"] = c.tickets;
        product->items = c.productItems;
        // Three rows in a row pick clan 2. Going through clan 0 first makes each of them a real
        // change of clan, so the controls are worked out anew with that row's goods.
        model->Select(registry->ClanByID(0));
        model->Select(registry->ClanByID(c.clan));
        EXPECT_EQ(Offered(), c.offered);
    }
}

TEST_F(ClanSelectPopupTest, ApplyingStoresTheClanOnceThenRaisesNextAndARefusalKeepsThePopup) {
    model->Select(registry->ClanByID(1));
    environment->refuse = true;
    // The press must be accepted; an inactive or unwired button would otherwise make the checks
    // below misleading.
    ASSERT_TRUE(view->applySelectionButton->Press());
    Pump();
    // The whole list is compared: the loading screen goes up before the server call and is taken
    // down even though the call threw.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"clan_select 1 0", "loading loading transparent",
                                                            "SetClanAndGender 1 0", "hide loading"}));
    EXPECT_EQ(nexts, 0);
    EXPECT_TRUE(view->IsVisible());

    environment->refuse = false;
    // Emptied so that the second attempt is compared on its own; the same four entries show that a
    // refusal does not block another try.
    environment->calls.clear();
    ASSERT_TRUE(view->applySelectionButton->Press());
    Pump();
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"clan_select 1 0", "loading loading transparent",
                                                            "SetClanAndGender 1 0", "hide loading"}));
    EXPECT_EQ(nexts, 1);
    // Moving on is not closing: a successful apply raises the next callback alone.
    EXPECT_EQ(closes, 0);
}

TEST_F(ClanSelectPopupTest, AnUnavailablePaidClanIsNotAppliedUntilTheProductIsOwned) {
    model->Select(registry->ClanByID(2));
    // Called on the model directly, because the apply buttons are not offered for a paid clan
    // without its goods. The model itself has to decline.
    model->ApplySelectedClan();
    Pump();
    EXPECT_TRUE(environment->calls.empty());

    // Another product, and the product before the goods arrived, change nothing.
    auto other = std::make_shared<PaidClanProduct>();
    // This product asks for the same goods but is another object with its own store product, so
    // neither event may count as the popup's.
    environment->consumed.Invoke(other);
    environment->alreadyBought.Invoke(other->store);
    // The right product this time, but held still has no ticket, so the clan stays unavailable.
    environment->consumed.Invoke(product);
    Pump();
    EXPECT_TRUE(environment->calls.empty());

    environment->held["clan_ticket"] = 1;
    environment->consumed.Invoke(product);
    Pump();
    // One complete apply: the selection event, loading shown, the server call and loading hidden.
    // A second apply would make it eight.
    EXPECT_EQ(environment->calls.size(), 4u);
    EXPECT_EQ(nexts, 1);
}

TEST_F(ClanSelectPopupTest, AnOwnedProductAppliesTheSelectedPaidClanOnly) {
    // The goods are there from the start, so the kind of clan selected is the only thing that
    // decides here.
    environment->held["clan_ticket"] = 1;
    model->Select(registry->ClanByID(1));
    environment->alreadyBought.Invoke(product->store);
    Pump();
    EXPECT_TRUE(environment->calls.empty()) << "a free clan waits for its own apply";
    model->Select(registry->ClanByID(2));
    // The earlier event was not saved up; it takes a new one, raised while the paid clan is
    // selected, to apply it.
    environment->alreadyBought.Invoke(product->store);
    Pump();
    EXPECT_EQ(nexts, 1);
}

// A display piece of the equipment known by its id.
class Piece final : public Gameplay::Equipment::EquipmentData {
public:
    explicit Piece(std::string id) : _id(std::move(id)) {}
    std::string StaticId() const override { return _id; }
    // Returns a reference to a member, so it is valid only as long as the piece lives.
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }

private:
    std::string _id;
    Gameplay::Equipment::EquipmentConfig _config;
};

std::shared_ptr<Gameplay::Equipment::EquipmentData> PieceOf(const char* id) {
    return std::make_shared<Piece>(id);
}

TEST_F(ClanSelectPopupTest, TheSelectedClansStartingEquipmentIsListedMarkedPaidAndShowsItsInfo) {
    // Clan 0 gets no entry, so the environment answers with an empty list for it.
    environment->equipment[1] = {PieceOf("fang")};
    environment->equipment[2] = {PieceOf("crown"), PieceOf("cape")};
    struct Case {
        int clan;
        std::vector<std::string> listed;
        bool paid;
    };
    // The order makes the list grow from one piece to two and then become empty, so entries or
    // paid marks left over from the previous clan would show.
    const Case cases[] = {{1, {"fang"}, false}, {2, {"crown", "cape"}, true}, {0, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clan);
        model->Select(registry->ClanByID(c.clan));
        std::vector<std::string> listed;
        for (auto* item : view->equipmentCollectionDrawer->Items()) {
            auto* piece = dynamic_cast<Window::CustomizationEquipmentButton*>(item);
            // Fatal, because the next lines read through the pointer.
            ASSERT_NE(piece, nullptr);
            ASSERT_NE(piece->Target(), nullptr);
            listed.push_back(piece->Target()->StaticId());
            EXPECT_EQ(piece->paidObjects.front()->ActiveSelf(), c.paid) << "the paid clan's mark";
        }
        EXPECT_EQ(listed, c.listed);
    }
    EXPECT_EQ(view->productCard->Target(), product) << "the paid-clan product's card";

    // The loop ended on clan 0, whose list is empty, so clan 2 is selected again before its second
    // piece is taken.
    model->Select(registry->ClanByID(2));
    auto* cape =
        dynamic_cast<Window::CustomizationEquipmentButton*>(view->equipmentCollectionDrawer->Items().at(1));
    ASSERT_TRUE(cape->_button->Press());
    // Selecting clans records nothing in calls, so this one entry comes from the press.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"EquipmentInfoPopupView cape"});
}

TEST_F(ClanSelectPopupTest, InfoShowsTheSelectedClanAndCloseRaisesTheCloseCallbackNeverNext) {
    model->Select(registry->ClanByID(1));
    ASSERT_TRUE(view->infoButton->Press());
    // Asking for the info neither applies the clan nor closes the popup, so its call stands alone.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"ClanInfoPopupView 1"});
    ASSERT_TRUE(close->Press());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(nexts, 0);
    // The next callback went with the close: a late apply moves nothing on.
    model->ApplySelectedClan();
    // Clan 1 is free and could be applied, so time is given for a next callback that must not
    // come.
    Pump();
    EXPECT_EQ(nexts, 0);
}

}  // namespace
}  // namespace ClanSelectTests
