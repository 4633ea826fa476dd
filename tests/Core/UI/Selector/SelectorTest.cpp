/*
 * Checks a selector, which shows one item as selected, unselected or locked and passes button
 * presses on to a select controller. The fixture's rows share one Tabs controller, and each row's
 * model pairs it with the row's own item. A press calls Select on the controller, whose event then
 * makes the bound selectors redraw, so one press updates the whole row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/Selector/UISelector.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace CoreTests {
namespace {

using Core::UI::Selector::ISelectController;
using Core::UI::Selector::UISelector;
using Core::UI::Selector::UISelectorModel;

struct Tab {
    std::string name;
    // Items are equal by name, so two separate objects with the same name count as the same
    // selection.
    bool operator==(const Tab& other) const { return name == other.name; }
};

class Tabs final : public ISelectController<Tab> {
public:
    Engine::Event<std::shared_ptr<Tab>>& OnSelect() override { return onSelect; }
    std::shared_ptr<Tab> Selected() const override { return selected; }
    void Select(std::shared_ptr<Tab> value) override {
        // Counted before the possible throw, so a refused call counts as well. A failure leaves
        // the selection unchanged and sends no event.
        ++selects;
        if (fail) throw std::runtime_error("refused");
        selected = std::move(value);
        onSelect.Invoke(selected);
    }
    bool IsAvailable(const std::shared_ptr<Tab>& value) const override { return value->name != "locked"; }

    Engine::Event<std::shared_ptr<Tab>> onSelect;
    std::shared_ptr<Tab> selected;
    int selects = 0;
    bool fail = false;
};

class TabSelector final : public UISelector<Tab, Tabs> {
public:
    int draws = 0;

protected:
    void OnDraw(const std::shared_ptr<Model>& /*model*/) override { ++draws; }
};

struct Row {
    TabSelector* selector;
    Engine::Button* button;
    Engine::GameObject* on;
    Engine::GameObject* off;
    Engine::GameObject* locked;
};

class SelectorTest : public EngineFixture {
protected:
    // The object is inactive while the selector gets its button and state lists, so it wakes with
    // them in place. Binding comes last and causes the first draw.
    Row Make(const std::string& name, const std::shared_ptr<Tab>& tab) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
        object->SetActive(false);
        auto* selector = object->AddComponent<TabSelector>();
        auto* button = object->AddComponent<Engine::Button>();
        Row row{selector, button, Engine::GameObject::Create("on", object->GetTransform()),
                Engine::GameObject::Create("off", object->GetTransform()),
                Engine::GameObject::Create("locked", object->GetTransform())};
        selector->_buttons = {button};
        // The null entry checks that an unset state object is skipped.
        selector->_selectedStateElements = {row.on, nullptr};
        selector->_unSelectedStateElements = {row.off};
        selector->_lockedStateElements = {row.locked};
        object->SetActive(true);
        selector->Bind(std::make_shared<UISelectorModel<Tab, Tabs>>(tab, tabs));
        return row;
    }

    std::shared_ptr<Tabs> tabs = std::make_shared<Tabs>();
};

TEST_F(SelectorTest, AClickSelectsOnceAndEverySelectorOfTheRowRedraws) {
    std::vector<Row> rows;
    for (const char* name : {"a", "b", "c"}) rows.push_back(Make(name, std::make_shared<Tab>(Tab{name})));
    for (const auto& row : rows) EXPECT_TRUE(row.off->ActiveSelf());
    rows[1].button->Press();
    EXPECT_EQ(tabs->selects, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // One draw comes from Bind and one from the select event, also for the rows that were not
        // pressed.
        EXPECT_EQ(rows[i].selector->draws, 2) << i;
        EXPECT_EQ(rows[i].on->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(rows[i].off->ActiveSelf(), i != 1) << i;
    }
}

TEST_F(SelectorTest, EqualItemsBothShowTheSelectedLookAndLockedItemsStaySelectable) {
    auto first = Make("a", std::make_shared<Tab>(Tab{"locked"}));
    // A second object with the same name: pressing the first button must mark both rows, and the
    // locked look must not block the press.
    auto twin = Make("b", std::make_shared<Tab>(Tab{"locked"}));
    EXPECT_TRUE(first.locked->ActiveSelf());
    first.button->Press();
    EXPECT_TRUE(first.on->ActiveSelf());
    EXPECT_TRUE(twin.on->ActiveSelf());
}

TEST_F(SelectorTest, AFailingSelectIsLoggedAndChangesNothing) {
    auto row = Make("a", std::make_shared<Tab>(Tab{"a"}));
    tabs->fail = true;
    row.button->Press();
    EXPECT_TRUE(log->Contains("UISelector select catch exception: refused\n"));
    EXPECT_TRUE(row.off->ActiveSelf());
    EXPECT_EQ(tabs->selected, nullptr);
}

TEST_F(SelectorTest, ADeactivatedSelectorNeitherListensNorSelects) {
    auto row = Make("a", std::make_shared<Tab>(Tab{"a"}));
    auto other = Make("b", std::make_shared<Tab>(Tab{"b"}));
    row.selector->GetGameObject()->SetActive(false);
    EXPECT_EQ(row.selector->Target(), nullptr);
    // Read after the deactivation, so only draws caused by the other row's press would change it.
    const int draws = row.selector->draws;
    other.button->Press();
    EXPECT_EQ(row.selector->draws, draws);
    row.selector->GetGameObject()->SetActive(true);
    row.button->Press();  // unbound: nothing to select
    // The single select is the other row's press; the row activated again has lost its model.
    EXPECT_EQ(tabs->selects, 1);
}

class TabLabel final : public Core::UI::Drawers::UIDrawer<Tab> {
public:
    int draws = 0;

protected:
    void Draw(const std::shared_ptr<Tab>& tab) override {
        if (tab) ++draws;
    }
};

TEST_F(SelectorTest, TheInnerDrawerIsBoundOncePerModelAndClearedWithIt) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("tab");
    auto* selector = object->AddComponent<TabSelector>();
    auto* label = Engine::GameObject::Create<Engine::RectTransform>("label", object->GetTransform())
                      ->AddComponent<TabLabel>();
    selector->_drawer = label;
    auto tab = std::make_shared<Tab>(Tab{"a"});
    selector->Bind(std::make_shared<UISelectorModel<Tab, Tabs>>(tab, tabs));
    tabs->Select(tab);
    tabs->Select(tab);
    EXPECT_EQ(label->Target(), tab);
    // The selector redraws on both select events, but its label keeps the same tab as target and
    // is drawn only once.
    EXPECT_EQ(label->draws, 1);
    selector->Clear();
    EXPECT_EQ(label->Target(), nullptr);
}

}  // namespace
}  // namespace CoreTests
