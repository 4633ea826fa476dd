// The priced confirm button of the customization screens: the blood-drop price and the free and paid
// looks it draws (and redraws when the controller asks), and what a press does for each state of the
// controller and the inventory: the direct payment, the confirmation whose yes pays only while the price
// is still held, and the no-currency dialog whose yes opens the blood shop for the button's screen.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/UI/ButtonWithPrice.h"

namespace ButtonWithPriceTests {
namespace {

using Gameplay::Customization::UI::ButtonWithPrice;
using Gameplay::Customization::UI::IButtonWithPriceController;
using Gameplay::Customization::UI::IButtonWithPriceEnvironment;
using Gameplay::Items::InventoryItemPair;
using UI::UIElements::Popups::DialogPopupViewModel;

// Answers the button from plain fields that a test sets beforehand, and counts the two calls whose
// number matters: how often a press was offered to it and how often the paid action ran.
class Controller final : public IButtonWithPriceController {
public:
    // Hands out the member itself, so a test that invokes refresh reaches whatever the bound
    // button has subscribed.
    Engine::Event<>& OnRefreshPrice() override { return refresh; }
    bool FreeActionAvailable() override { return free; }
    std::vector<InventoryItemPair> Price() override { return price; }
    bool ConfirmTransition() override { return confirm; }
    // Counts before it answers, so a press that the controller refuses is counted as well.
    bool TryStartPaidAction() override {
        ++starts;
        return start;
    }
    void PaidAction() override { ++paid; }

    Engine::Event<> refresh;
    bool free = false;
    std::vector<InventoryItemPair> price;
    bool confirm = false;
    // True by default, so that a test which is not about the controller taking the press over gets
    // past this question to the payment or the dialog.
    bool start = true;
    int starts = 0;
    int paid = 0;
};

// A small wallet held in a map, with dialogs and shop requests kept in lists instead of being
// shown. A test can then read what the button asked for and click a dialog later, at a moment of
// its own choosing.
class Environment final : public IButtonWithPriceEnvironment {
public:
    bool HoldsItems(const std::vector<InventoryItemPair>& items) override {
        // Looking an item up with [] adds it with a count of 0 when it is absent, so an item that
        // was never put in held counts as none held. An empty price is held by definition, because
        // the loop has nothing to refuse.
        for (const auto& item : items)
            if (held[item.Id()] < item.Count()) return false;
        return true;
    }
    void RemoveItems(const std::vector<InventoryItemPair>& items) override {
        // Subtracts without checking, so a caller must have asked HoldsItems first. A payment made
        // without that check would show as a wrong or negative count in held.
        for (const auto& item : items) held[item.Id()] -= item.Count();
    }
    // The list shares ownership of the dialog, which keeps it alive until the test clicks its yes
    // or no.
    void ShowDialog(std::shared_ptr<DialogPopupViewModel> dialog) override { dialogs.push_back(dialog); }
    void OpenShop(Gameplay::Shop::ShopWindowRequest request) override { shops.push_back(std::move(request)); }

    std::map<std::string, int> held;
    std::vector<std::shared_ptr<DialogPopupViewModel>> dialogs;
    std::vector<Gameplay::Shop::ShopWindowRequest> shops;
};

// The one item whose count appears on the price label. The same id is used as the key into held,
// so prices and wallet have to spell it alike.
const std::string Blood = "currency_blooddrop";

// Builds a screen object with the confirm button under it, and the price text and the free and
// paid objects under that button. The controller is not bound here, because each test first fills
// in the answers it needs.
class ButtonWithPriceTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This name comes back as the windowId of the shop request, so the last test depends on
        // it.
        screen = Engine::GameObject::Create("SectSelectPopupView");
        screen->AddComponent<ButtonWithPrice>();  // the screen's outermost UI element names it
        auto* object = Engine::GameObject::Create("confirm", screen->GetTransform());
        button = object->AddComponent<ButtonWithPrice>();
        press = object->AddComponent<Engine::Button>();
        button->buttons = {press};
        button->price =
            Engine::GameObject::Create("price", object->GetTransform())->AddComponent<Engine::Text>();
        // One object for each look is enough, because the tests read the look from whether that
        // object is active.
        button->activeForFree = {Engine::GameObject::Create("free", object->GetTransform())};
        button->activeForPaid = {Engine::GameObject::Create("paid", object->GetTransform())};
        button->confirmTexts = {"sect/confirm_title", "sect/confirm_text", "sect/confirm_yes",
                                "sect/confirm_no"};
        button->Initialize(environment);
        // Re-enabled so that the press listener is added with the buttons set.
        object->SetActive(false);
        object->SetActive(true);
    }
    void TearDown() override {
        // The screen is destroyed while the engine fixture is still up, hence before the base
        // TearDown.
        Engine::Object::Destroy(screen);
        EngineFixture::TearDown();
    }
    bool FreeShown() { return button->activeForFree[0]->ActiveSelf(); }
    bool PaidShown() { return button->activeForPaid[0]->ActiveSelf(); }

    Engine::GameObject* screen = nullptr;
    ButtonWithPrice* button = nullptr;
    Engine::Button* press = nullptr;
    // The button gets this same object in Initialize, so what a test changes in held between two
    // steps is what the button sees at its next check.
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<Controller> controller = std::make_shared<Controller>();
};

TEST_F(ButtonWithPriceTest, DrawsTheBloodDropsAndTheFreeOrPaidLook) {
    struct Case {
        const char* name;
        std::vector<InventoryItemPair> price;
        bool freeAvailable;
        const char* text;
        bool free;
        bool paid;
    };
    // The label is the sum of the blood pairs alone: 100 and 50 give "-150", while 30 gold gives
    // "-0". The look follows that sum and not whether the price list is empty: with any blood to
    // pay the paid look wins even if a free action is available, and with none the free look
    // appears only when the controller offers it.
    const std::vector<Case> cases{
        {"nothing to pay, not free", {}, false, "-0", false, false},
        {"nothing to pay, free", {}, true, "-0", true, false},
        {"blood in two pairs", {{Blood, 100}, {Blood, 50}}, true, "-150", false, true},
        {"only other items count as nothing shown", {{"currency_gold", 30}}, true, "-0", true, false},
        {"blood beside other items", {{"currency_gold", 30}, {Blood, 7}}, false, "-7", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case binds a new controller over the former one without a Clear in between, so a
        // rebind has to replace what was drawn before.
        controller = std::make_shared<Controller>();
        controller->price = c.price;
        controller->free = c.freeAvailable;
        // The checks follow at once with no refresh raised, so binding itself has to draw.
        button->Bind(std::shared_ptr<IButtonWithPriceController>(controller));
        EXPECT_EQ(button->price->GetText(), c.text);
        EXPECT_EQ(FreeShown(), c.free);
        EXPECT_EQ(PaidShown(), c.paid);
    }

    // A change of price is drawn when the controller announces it, and no longer after unbinding.
    controller->price = {{Blood, 20}};
    // The controller is still the one of the last case, drawn as "-7". Changing its price field
    // redraws nothing by itself; the label becomes "-20" through this event.
    controller->refresh.Invoke();
    EXPECT_EQ(button->price->GetText(), "-20");
    EXPECT_TRUE(PaidShown());
    button->Clear();
    controller->price = {{Blood, 90}};
    // After Clear the label keeps what was last drawn, so "-20" staying in place of "-90" proves
    // that the subscription is gone.
    controller->refresh.Invoke();
    EXPECT_EQ(button->price->GetText(), "-20");
}

TEST_F(ButtonWithPriceTest, SetTermGivesEveryButtonTextTheTerm) {
    auto* first = Engine::GameObject::Create("a", screen->GetTransform())->AddComponent<Engine::Localize>();
    auto* second = Engine::GameObject::Create("b", screen->GetTransform())->AddComponent<Engine::Localize>();
    // The empty slot sits between two filled ones, so the term has to pass over a null and still
    // reach the text behind it.
    button->buttonTexts = {first, nullptr, second};
    button->SetTerm("customization/next");
    EXPECT_EQ(first->Term(), "customization/next");
    EXPECT_EQ(second->Term(), "customization/next");
}

TEST_F(ButtonWithPriceTest, APressPaysAtOnceAsksFirstOrLeadsToTheShop) {
    struct Case {
        const char* name;
        bool start;
        bool confirm;
        int heldBlood;
        int heldGold;
        int paidAtOnce;
        size_t dialogs;
        int bloodAfter;
    };
    // The price is 40 blood and 5 gold.
    const std::vector<Case> cases{
        {"the controller takes the press over", false, false, 100, 10, 0, 0, 100},
        {"held, no confirmation: paid at once", true, false, 100, 10, 1, 0, 60},
        {"held, confirmation: asked first", true, true, 100, 10, 0, 1, 100},
        {"short of blood: the shop dialog", true, false, 39, 10, 0, 1, 39},
        {"short of the other item: the shop dialog", true, true, 100, 4, 0, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller = std::make_shared<Controller>();
        controller->price = {{Blood, 40}, {"currency_gold", 5}};
        controller->start = c.start;
        controller->confirm = c.confirm;
        // Filled again for every case, because the paying row takes 40 blood and 5 gold out of it.
        environment->held = {{Blood, c.heldBlood}, {"currency_gold", c.heldGold}};
        environment->dialogs.clear();
        button->Bind(std::shared_ptr<IButtonWithPriceController>(controller));
        // Goes through the engine button and not through Execute, so this also covers the listener
        // that the fixture has added by re-enabling the object.
        ASSERT_TRUE(press->Press());
        // The controller is new in each case, so a press handled twice after several binds would
        // show as 2 here.
        EXPECT_EQ(controller->starts, 1);
        EXPECT_EQ(controller->paid, c.paidAtOnce);
        EXPECT_EQ(environment->dialogs.size(), c.dialogs);
        EXPECT_EQ(environment->held[Blood], c.bloodAfter);
    }
}

TEST_F(ButtonWithPriceTest, TheConfirmationShowsItsTermsAndItsYesPaysOnlyWhileThePriceIsHeld) {
    controller->price = {{Blood, 40}};
    controller->confirm = true;
    button->Bind(std::shared_ptr<IButtonWithPriceController>(controller));

    for (bool stillHeld : {true, false}) {
        SCOPED_TRACE(stillHeld);
        environment->held = {{Blood, 50}};
        environment->dialogs.clear();
        controller->paid = 0;
        // Calls the action directly, since the press listener is covered by the test above.
        button->Execute();
        ASSERT_EQ(environment->dialogs.size(), 1u);
        const auto dialog = environment->dialogs[0];
        EXPECT_EQ(dialog->title, "sect/confirm_title");
        EXPECT_EQ(dialog->Text, "sect/confirm_text");
        EXPECT_EQ(dialog->ActionText, "sect/confirm_yes");
        EXPECT_EQ(dialog->noText, "sect/confirm_no");
        EXPECT_EQ(dialog->iconType, UI::UIElements::PopupHeaderIconType::Confirmation);
        EXPECT_TRUE(dialog->visibleYesButton && dialog->visibleNoButton);
        // The four texts are passed on exactly as they were set in confirmTexts, with all these
        // flags left off.
        EXPECT_FALSE(dialog->isTitleLocalized || dialog->IsTextLocalized || dialog->IsActionTextLocalized ||
                     dialog->isNoTextLocalized);
        // Opening the dialog must neither pay nor reserve anything; the payment waits for the yes.
        EXPECT_EQ(controller->paid, 0);

        // Spent elsewhere while the dialog was open: the yes then does nothing.
        if (!stillHeld) environment->held[Blood] = 30;
        dialog->ProcessClickYes();
        // With 50 held the yes takes 40 and leaves 10. In the second round only 30 are left, fewer
        // than the price, so the yes checks again, removes nothing and does not run the paid
        // action.
        EXPECT_EQ(controller->paid, stillHeld ? 1 : 0);
        EXPECT_EQ(environment->held[Blood], stillHeld ? 10 : 30);
    }

    // The no pays nothing.
    environment->held = {{Blood, 50}};
    environment->dialogs.clear();
    controller->paid = 0;
    button->Execute();
    ASSERT_EQ(environment->dialogs.size(), 1u);
    environment->dialogs[0]->ProcessClickNo();
    EXPECT_EQ(controller->paid, 0);
    EXPECT_EQ(environment->held[Blood], 50);
}

TEST_F(ButtonWithPriceTest, TheNoCurrencyDialogsYesOpensTheBloodShopForTheButtonsScreen) {
    controller->price = {{Blood, 40}};
    // 3 blood against a price of 40, with confirm left at false, so the one dialog that can appear
    // is the no-currency one.
    environment->held = {{Blood, 3}};
    button->Bind(std::shared_ptr<IButtonWithPriceController>(controller));
    button->Execute();
    ASSERT_EQ(environment->dialogs.size(), 1u);
    const auto dialog = environment->dialogs[0];
    EXPECT_EQ(dialog->title, "popup/dialog_no_currency_title");
    EXPECT_EQ(dialog->Text, "popup/dialog_no_currency_text");
    EXPECT_EQ(dialog->ActionText, "popup/dialog_no_currency_yes");
    EXPECT_EQ(dialog->noText, "popup/dialog_no_currency_no");
    EXPECT_EQ(dialog->iconType, UI::UIElements::PopupHeaderIconType::Blood);
    // The shop request has to wait for the yes, so the list is still empty while the dialog is
    // open.
    EXPECT_TRUE(environment->shops.empty());

    dialog->ProcessClickYes();
    ASSERT_EQ(environment->shops.size(), 1u);
    const auto& shop = environment->shops[0];
    EXPECT_EQ(shop.buttonId, "ButtonWithPrice");
    // The name comes from the outermost UI element above the button and not from the button's own
    // object, which is called "confirm".
    EXPECT_EQ(shop.windowId, "SectSelectPopupView");
    EXPECT_EQ(shop.defaultCategory, Core::Purchases::InAppShopCategory::Blood);
    EXPECT_EQ(shop.allowedCategories,
              std::vector<Core::Purchases::InAppShopCategory>{Core::Purchases::InAppShopCategory::Blood});
    EXPECT_TRUE(shop.checkAvailableCategory);
    // An empty callback: the request asks for nothing to run when the shop closes, so the purchase
    // is not resumed by itself.
    EXPECT_FALSE(shop.closeCallback);
    EXPECT_EQ(controller->paid, 0);
    EXPECT_EQ(environment->held[Blood], 3);
}

}  // namespace
}  // namespace ButtonWithPriceTests
