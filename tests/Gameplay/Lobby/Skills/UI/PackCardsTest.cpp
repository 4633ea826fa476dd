// The shop cards of the booster and the phrase book: the counts their texts show from the skills' common
// static data, the inner product card, and what each button asks for (the purchase and product popups with
// their ids, the open inside the loading overlay, the help popups), with and without an inner card.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Items/RewardWithCountConfig.h"
#include "Gameplay/Lobby/Skills/UI/PackCards.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace PackCardsTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI;
using Gameplay::Shop::Configs::IProductConfig;

// Fills the inherited fields directly, so a test has a product with a known id without loading a
// configuration.
class Product final : public Gameplay::Shop::Configs::InAppProductConfig {
public:
    explicit Product(std::string id) {
        _productId = std::move(id);
        _purchasePopup = "InAppPurchasePopupView";
    }
};

// Notes which pack was asked to open and returns a finished task, so an operation that opens a
// pack is over as soon as it was started.
class Packs final : public SkillsTest::SkillsManagerDoubleBase {
public:
    Tasks::Task<void> OpenBooster() override {
        calls.push_back("open booster");
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> OpenPhrasesBook() override {
        calls.push_back("open book");
        return Tasks::CompletedTask();
    }
    std::vector<std::string> calls;
};

// Records what the cards ask for; the loading overlay runs the operation and records it.
class Environment final : public IPackCardsEnvironment {
public:
    std::shared_ptr<Gameplay::Lobby::Skills::ISkillsManager> SkillsManager() override { return manager; }
    std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> SkillCommon() override {
        // Null until a test sets it. The cards take their counts from here when they are bound, so
        // it has to be set before Bind.
        return common;
    }
    void ShowPurchasePopup(const IProductConfig& product, const std::string& buttonId,
                           const std::string& windowId) override {
        asked.push_back("purchase " + product.Id() + " " + buttonId + " " + windowId);
    }
    void ShowProductPopup(const IProductConfig& product, const std::string& viewId,
                          const std::string& buttonId, const std::string& windowId) override {
        // The quotes mark where each id begins and ends, so a missing or swapped id shows up in
        // the comparison.
        asked.push_back(viewId + " " + product.Id() + " '" + buttonId + "' '" + windowId + "'");
    }
    void ShowLoadingWhileExecuting(std::function<Tasks::Task<void>()> operation) override {
        // The entry is made before the operation runs and says only that the overlay was asked
        // for; the manager's own list shows that the pack was really opened inside it. The task
        // can be dropped because the double's tasks are already complete.
        asked.push_back("loading");
        operation().Forget();
    }
    void ShowBoosterFaq() override { asked.push_back("BoosterFAQPopupView"); }
    void ShowPhrasesBookFaq() override { asked.push_back("PhrasesBookFAQPopupView"); }

    std::shared_ptr<Packs> manager = std::make_shared<Packs>();
    std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> common;
    std::vector<std::string> asked;
};

std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> Common(
    std::vector<std::uint32_t> rarities) {
    GameShared::Config::SkillCommonConfig config;
    // The booster's total is given here, but its rare cards are counted from the list of rarities:
    // {2, 3, 4} means 3 rare cards, whatever the values are. An empty list means 0.
    config.SkillsInBooster = 5;
    config.BoosterRaritiesDefined = Wire::List<std::uint32_t>(rarities.begin(), rarities.end());
    config.PhrasesInBook = 7;
    return std::make_shared<GameShared::Static::Core::SkillCommonStatic>(config);
}

// Records the product it was bound to.
class InnerCard final : public Core::UI::Drawers::UIDrawer<const IProductConfig> {
public:
    std::string drawn;

protected:
    void Draw(const std::shared_ptr<const IProductConfig>& product) override {
        // Binding a null product is how a card is unbound, so the null must be handled before the
        // id is read.
        drawn = product ? product->Id() : "";
    }
};

class PackCardsTest : public UITests::ShippedUIFixture {
protected:
    Engine::Localize* Text(Engine::GameObject* card, const char* term) {
        // The term doubles as the text's template: names inside {[ ]} are replaced by the card's
        // parameters, and ShownText gives the result.
        auto* text = Engine::GameObject::Create(term, card->GetTransform())->AddComponent<Engine::Localize>();
        text->SetTerm(term);
        return text;
    }
    Engine::Ref<Engine::Button> NewButton(Engine::GameObject* card) {
        return Engine::GameObject::Create("button", card->GetTransform())->AddComponent<Engine::Button>();
    }
    template <class Card>
    Card* Make(bool withInner, InnerCard** inner) {
        auto* object = Engine::GameObject::Create("card");
        // The object stays inactive while it is put together, so the card first becomes active
        // with its inner card already set. A card activated earlier would go through its start
        // without it.
        object->SetActive(false);
        auto* card = object->AddComponent<Card>(environment);
        *inner = nullptr;
        if (withInner) {
            *inner = Engine::GameObject::Create("inner", object->GetTransform())->AddComponent<InnerCard>();
            // Skipped when there is no inner card: productCard then stays unset, and binding has
            // to cope with that.
            card->productCard = *inner;
        }
        object->SetActive(true);
        return card;
    }

    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<Product> product = std::make_shared<Product>("booster_pack");
};

TEST_F(PackCardsTest, TheBoosterCardShowsItsCountsAndEachButtonAsksForItsPopupOrTheOpen) {
    struct Case {
        std::vector<std::uint32_t> rarities;
        bool withInner;
        const char* shown;
    };
    for (const Case& c : {Case{{2, 3, 4}, true, "5 cards, 3 rare"}, Case{{}, false, "5 cards, 0 rare"}}) {
        SCOPED_TRACE(c.shown);
        environment->common = Common(c.rarities);
        environment->asked.clear();
        environment->manager->calls.clear();
        InnerCard* inner = nullptr;
        auto* card = Make<BoosterCardDrawer>(c.withInner, &inner);
        auto* text = Text(card->GetGameObject(), "{[cardsCount]} cards, {[rareCardsCount]} rare");
        auto* second = Text(card->GetGameObject(), "{[rareCardsCount]}");
        // The gap in the middle must be passed over. The text behind it is checked too, so
        // stopping at the first null would be noticed.
        card->paramsManagers = {text, nullptr, second};
        // Both buy buttons are pressed below, so the purchase popup is expected twice: the whole
        // list is connected, not just its first button.
        card->openBuyBoosterPopupButtons = {NewButton(card->GetGameObject()),
                                            NewButton(card->GetGameObject())};
        card->openBoosterOpenPopupButtons = {NewButton(card->GetGameObject())};
        card->openBoosterButtons = {NewButton(card->GetGameObject())};
        card->openFaqButtons = {NewButton(card->GetGameObject())};
        // Binding fills the texts, passes the product to the inner card and connects the buttons,
        // so the lists above have to be complete by now.
        card->Bind(std::shared_ptr<const IProductConfig>(product));

        EXPECT_EQ(text->ShownText(), c.shown);
        EXPECT_EQ(second->ShownText(), std::to_string(c.rarities.size()));
        if (inner) EXPECT_EQ(inner->drawn, "booster_pack");

        for (const auto& buy : card->openBuyBoosterPopupButtons) ASSERT_TRUE(buy->Press());
        ASSERT_TRUE(card->openBoosterOpenPopupButtons[0]->Press());
        ASSERT_TRUE(card->openBoosterButtons[0]->Press());
        ASSERT_TRUE(card->openFaqButtons[0]->Press());
        // The entries follow the order of the presses. The purchase popup gets the product's id
        // with the ids of the button and the window, while opening the booster goes through the
        // loading overlay.
        EXPECT_EQ(environment->asked,
                  (std::vector<std::string>{
                      "purchase booster_pack Buy BuyBooster", "purchase booster_pack Buy BuyBooster",
                      "BoosterOpenPopupView booster_pack '' ''", "loading", "BoosterFAQPopupView"}));
        EXPECT_EQ(environment->manager->calls, std::vector<std::string>{"open booster"});

        // An unbound card no longer answers.
        environment->asked.clear();
        card->Bind(std::shared_ptr<const IProductConfig>());
        // The press results are not asserted here; what matters is that neither the help popup nor
        // the overlay is asked for once the product is gone.
        card->openFaqButtons[0]->Press();
        card->openBoosterButtons[0]->Press();
        EXPECT_TRUE(environment->asked.empty());
        // Both cases share one environment, so the card of this case is removed before the next
        // one is built.
        Engine::Object::Destroy(card->GetGameObject());
    }
}

TEST_F(PackCardsTest, ThePhraseBookCardShowsItsPhraseCountAndEachButtonAsksForItsPopupOrTheOpen) {
    for (bool withInner : {true, false}) {
        SCOPED_TRACE(withInner);
        // The rarity list plays no part in this card. Its count comes from PhrasesInBook, which
        // Common sets to 7.
        environment->common = Common({1});
        environment->asked.clear();
        environment->manager->calls.clear();
        InnerCard* inner = nullptr;
        auto* card = Make<PhrasesBookDrawer>(withInner, &inner);
        auto* text = Text(card->GetGameObject(), "{[phrasesCount]} phrases");
        card->paramsManagers = {text};
        card->openBookOpenPopupButtons = {NewButton(card->GetGameObject())};
        card->openBookButtons = {NewButton(card->GetGameObject())};
        // The second button is the one pressed below, which shows that the buttons after the first
        // are connected as well.
        card->faqButtons = {NewButton(card->GetGameObject()), NewButton(card->GetGameObject())};
        auto book = std::make_shared<Product>("poetry_book");
        card->Bind(std::shared_ptr<const IProductConfig>(book));

        EXPECT_EQ(text->ShownText(), "7 phrases");
        if (inner) EXPECT_EQ(inner->drawn, "poetry_book");
        ASSERT_TRUE(card->openBookOpenPopupButtons[0]->Press());
        ASSERT_TRUE(card->openBookButtons[0]->Press());
        ASSERT_TRUE(card->faqButtons[1]->Press());
        // The popup for opening a book is told which button and window it was asked from, here
        // Inventory and OpenBook.
        EXPECT_EQ(environment->asked,
                  (std::vector<std::string>{"PhrasesBookOpenPopupView poetry_book 'Inventory' 'OpenBook'",
                                            "loading", "PhrasesBookFAQPopupView"}));
        EXPECT_EQ(environment->manager->calls, std::vector<std::string>{"open book"});
        Engine::Object::Destroy(card->GetGameObject());
    }
}

TEST_F(PackCardsTest, ACardNeedsItsEnvironment) {
    auto* object = Engine::GameObject::Create("card");
    // A missing environment is refused while the component is being added, not later when a button
    // is pressed and the card would need it.
    EXPECT_THROW(object->AddComponent<BoosterCardDrawer>(nullptr), std::invalid_argument);
    EXPECT_THROW(object->AddComponent<PhrasesBookDrawer>(nullptr), std::invalid_argument);
    // The failed additions must leave nothing behind on the object. Asking for the shared base
    // type covers both cards with one lookup.
    EXPECT_EQ(object->GetComponent<PackCardDrawer>(), nullptr);
}

// Outside a gameplay session there is no purchasing manager: the two buttons say so instead of doing nothing
// silently.
TEST_F(PackCardsTest, WithoutAPurchasingManagerTheShopPopupsAreLogged) {
    // This is the environment the app itself uses, not the recording double above.
    AppPackCardsEnvironment app;
    Product product("booster_pack");
    app.ShowPurchasePopup(product, "Buy", "BuyBooster");
    app.ShowProductPopup(product, "BoosterOpenPopupView", "", "");
    // Each message repeats the product and the ids it was given, so the log tells which button led
    // to nothing.
    EXPECT_TRUE(log->Contains("PackCard no purchase of booster_pack (Buy, BuyBooster)"));
    EXPECT_TRUE(log->Contains(
        "PackCard the product popup BoosterOpenPopupView of booster_pack (, ) is not available"));
}

}  // namespace
}  // namespace PackCardsTests
