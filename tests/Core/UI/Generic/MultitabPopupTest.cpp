/*
 * Checks a popup with several tabs: which tab opens, how the tab buttons are marked, and how a
 * close travels between the popup and its open tab. The fixture registers a popup with four tab
 * buttons, while its models have providers for only two of the ids, so the other two buttons
 * belong to no tab. Open subscribes to the model's selections, shows the popup and stores its tab
 * container, which later lookups of tab views need. The closed counter follows the model's close
 * callback, so a test can tell a real close from a popup that was merely hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Engine/GameObject.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace UITests {
namespace {

using Core::UI::Generic::TabSelector;

// None is the selected id while no tab is open, and it also has a button of its own. The values
// match the order of the buttons, so index 2 is the button of Strategies.
enum class Tab { None = 0, Skills = 1, Strategies = 2, Boosters = 3 };

// Declared ahead because the model and the view take each other as template arguments.
class TabsView;
class TabsModel : public Core::UI::Generic::BaseMultitabPopupViewModel<TabsView, TabsModel, Tab> {
public:
    using BaseMultitabPopupViewModel::BaseMultitabPopupViewModel;
    // With refused left at None, Skills, Strategies and Boosters all pass this check; whether a
    // tab exists for the id is a separate question.
    bool CanSelect(const Tab& tabId) override { return tabId != refused; }
    // A close guard: records the tab open at each close check and refuses while refuseClose is set.
    void ProcessClickClose() override {
        // The id is recorded before the refusal, so a refused close is counted too. Only the base
        // call below carries the close out.
        checkedWithTab.push_back(SelectedTabId());
        if (refuseClose) return;
        BaseMultitabPopupViewModel::ProcessClickClose();
    }
    Tab refused = Tab::None;
    bool refuseClose = false;
    std::vector<Tab> checkedWithTab;
};

class TabsView : public Core::UI::Generic::BaseMultitabPopupView<TabsView, TabsModel, Tab> {};

// Shows a fresh trace model in the tab's view on each Show.
class TraceTabProvider : public Core::UI::ViewModel::BaseViewModelProvider<TraceView, TraceModel> {
public:
    TraceTabProvider(std::string id, std::shared_ptr<Steps> steps)
        : _id(std::move(id)), _steps(std::move(steps)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override {
        return std::make_shared<TraceModel>(_steps, nullptr, nullptr, -1);
    }
    std::string View() override { return _id; }

private:
    std::string _id;
    // The same list as the fixture's steps, so one look there covers the models of both tabs.
    std::shared_ptr<Steps> _steps;
};

// Plain pointers to the parts of one tab button, collected by At. They own nothing and are of use
// only while the popup view exists.
struct Selector {
    TabSelector* selector;
    Engine::Button* button;
    Engine::GameObject* active;
    Engine::GameObject* passive;
    Engine::GameObject* available;
    Engine::GameObject* unavailable;
};

class MultitabPopupTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // These names must equal the ids that the tab providers return from View, or the tabs
        // could not be shown.
        RegisterView("SkillsTab");
        RegisterView("StrategiesTab");
        assets->RegisterElement<TabsView>(
            "TabsPopup",
            [](TabsView& view) {
                auto* parent = view.GetGameObject()->GetTransform();
                view._tabContainer = static_cast<Engine::RectTransform*>(
                    Engine::GameObject::Create<Engine::RectTransform>("container", parent)->GetTransform());
                // All four ids get a button, also the two without a provider. The loop follows the
                // enum's values, which is what lets At use an index as an id.
                for (Tab id : {Tab::None, Tab::Skills, Tab::Strategies, Tab::Boosters}) {
                    auto* object = Engine::GameObject::Create<Engine::RectTransform>("tab", parent);
                    auto* selector = object->AddComponent<TabSelector>();
                    selector->_button = object->AddComponent<Engine::Button>();
                    auto state = [object](const char* name) {
                        return Engine::Ref<Engine::GameObject>(
                            Engine::GameObject::Create(name, object->GetTransform()));
                    };
                    // Each look gets exactly one object, and At relies on that when it reads
                    // element 0 of the four lists.
                    selector->_activeState = {state("active")};
                    selector->_passiveState = {state("passive")};
                    selector->_availableState = {state("available")};
                    selector->_unavailableState = {state("unavailable")};
                    auto entry = std::make_unique<TabsView::TabSelectorsById>();
                    entry->_id = id;
                    entry->_tabSelector = selector;
                    view._tabSelectors.push_back(std::move(entry));
                }
            },
            Core::UI::UIElement::UiGroup::Popup);
    }

    // Builds a model with providers for Skills and Strategies only. The default may be an id
    // without a provider, which is how a test asks for a tab that cannot open. The callback
    // captures the fixture, so it must not run after the fixture is gone.
    std::shared_ptr<TabsModel> Model(Tab defaultTab) {
        auto model = std::make_shared<TabsModel>(defaultTab, [this] { ++closed; });
        model->Initialize({std::make_shared<TabsModel::TabProvider>(
                               Tab::Skills, std::make_shared<TraceTabProvider>("SkillsTab", steps)),
                           std::make_shared<TabsModel::TabProvider>(
                               Tab::Strategies, std::make_shared<TraceTabProvider>("StrategiesTab", steps))});
        return model;
    }
    TabsView* Open(const std::shared_ptr<TabsModel>& model) {
        // Subscribing comes before the show, because the default tab is selected while the popup
        // opens. Release lets the listener outlive the temporary subscription handle.
        model->OnSelect.Subscribe([this](Tab id) { selected.push_back(id); }).Release();
        auto* view = ui->ViewShow<TabsView, TabsModel>("TabsPopup", model);
        container = view->TabContainer();
        Frames(1);
        return view;
    }
    static Selector At(TabsView* view, int index) {
        auto* selector = view->_tabSelectors[index]->_tabSelector.Get();
        return {selector,
                selector->_button.Get(),
                selector->_activeState[0].Get(),
                selector->_passiveState[0].Get(),
                selector->_availableState[0].Get(),
                selector->_unavailableState[0].Get()};
    }
    // Returns one flag for each button in index order, and checks on the way that a button shows
    // exactly one of its active and passive looks. With Strategies open the result is false,
    // false, true, false.
    static std::vector<bool> ActiveLooks(TabsView* view) {
        std::vector<bool> looks;
        for (int i = 0; i < 4; ++i) {
            auto s = At(view, i);
            EXPECT_NE(s.active->ActiveSelf(), s.passive->ActiveSelf());
            looks.push_back(s.active->ActiveSelf());
        }
        return looks;
    }
    // Looked up in the popup's container: a lookup without one would move the view to its own area.
    TraceView* TabView(const char* id) { return ui->GetUiElement<TraceView>(id, false, container); }

    int closed = 0;
    std::vector<Tab> selected;
    // Null until Open has run, so TabView must not be used before that.
    Engine::RectTransform* container = nullptr;
};

TEST_F(MultitabPopupTest, OpeningShowsTheDefaultTabInTheContainerAndMarksItsButton) {
    auto* view = Open(Model(Tab::Strategies));
    auto* tab = TabView("StrategiesTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsVisible());
    EXPECT_EQ(tab->GetTransform()->Parent(), view->TabContainer());
    // Only the default tab gets a view on opening; the other one does not exist yet.
    EXPECT_EQ(TabView("SkillsTab"), nullptr);
    EXPECT_EQ(selected, std::vector<Tab>{Tab::Strategies});
    EXPECT_EQ(ActiveLooks(view), (std::vector<bool>{false, false, true, false}));
    // In button order: None and Boosters have no provider, so they show the unavailable look.
    const bool availability[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(view, i).available->ActiveSelf(), availability[i]) << i;
        EXPECT_EQ(At(view, i).unavailable->ActiveSelf(), !availability[i]) << i;
    }
}

TEST_F(MultitabPopupTest, TabButtonsSwitchTabsWithoutClosingThePopupAndIgnoreOpenOrMissingTabs) {
    auto model = Model(Tab::Skills);
    auto* view = Open(model);
    auto* skills = TabView("SkillsTab");
    ASSERT_TRUE(At(view, 2).button->Press());
    auto* strategies = TabView("StrategiesTab");
    ASSERT_NE(strategies, nullptr);
    EXPECT_TRUE(strategies->IsVisible());
    EXPECT_FALSE(skills->IsVisible());
    EXPECT_TRUE(view->IsVisible());
    // Leaving Skills hides its view, but this must not count as the tab's own close, which would
    // take the popup down with it.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(model->SelectedTabId(), Tab::Strategies);
    EXPECT_EQ(ActiveLooks(view), (std::vector<bool>{false, false, true, false}));

    // Cleared so that the list holds only what the next two presses cause, which must be nothing.
    steps->clear();
    ASSERT_TRUE(At(view, 2).button->Press());  // the open tab
    ASSERT_TRUE(At(view, 3).button->Press());  // a tab the popup does not have
    EXPECT_TRUE(steps->empty());
    EXPECT_EQ(selected, (std::vector<Tab>{Tab::Skills, Tab::Strategies}));
    EXPECT_TRUE(strategies->IsVisible());
}

TEST_F(MultitabPopupTest, ClosingTheOpenTabClosesThePopupOnceAndHidingThePopupHidesTheTab) {
    auto model = Model(Tab::Skills);
    auto* view = Open(model);
    auto* skills = TabView("SkillsTab");
    auto tabModel = std::dynamic_pointer_cast<TraceModel>(model->ActiveTab()->ActiveViewModel());
    ASSERT_NE(tabModel, nullptr);
    // The close starts inside the tab: it hides both views, runs the popup's callback once and
    // leaves the model without an active tab.
    tabModel->ProcessClickClose();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(skills->IsVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(model->ActiveTab(), nullptr);

    closed = 0;
    auto second = Model(Tab::Skills);
    view = Open(second);
    skills = TabView("SkillsTab");
    EXPECT_TRUE(skills->IsVisible());
    // Here the popup is hidden from outside. The tab goes with it and the selection returns to
    // None, but the close callback does not run.
    ui->ViewHide(view);
    EXPECT_FALSE(skills->IsVisible());
    EXPECT_EQ(second->ActiveTab(), nullptr);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(second->SelectedTabId(), Tab::None);
}

TEST_F(MultitabPopupTest, ATabsOwnCloseGoesThroughThePopupsCloseGuardWhichSeesTheTabAndMayKeepIt) {
    auto model = Model(Tab::Skills);
    auto* view = Open(model);
    model->refuseClose = true;
    // Held in a local shared pointer, so the tab's model stays alive through its own close even if
    // the popup lets go of it.
    auto first = model->ActiveTab()->ActiveViewModel();
    first->ProcessClickClose();
    Frames(1);
    EXPECT_EQ(model->checkedWithTab, std::vector<Tab>{Tab::Skills}) << "the guard sees the open tab";
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(closed, 0);
    ASSERT_NE(model->ActiveTab(), nullptr) << "a refused close keeps the tab";
    EXPECT_EQ(model->SelectedTabId(), Tab::Skills);
    auto* skills = TabView("SkillsTab");
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->IsVisible()) << "the popup does not stay empty";
    EXPECT_TRUE(skills->GetGameObject()->ActiveInHierarchy());

    // The shown tab closes again, now with the guard letting it.
    model->refuseClose = false;
    // The model is taken from the active tab again, so the test does not rely on the refused close
    // having kept the same instance.
    model->ActiveTab()->ActiveViewModel()->ProcessClickClose();
    Frames(1);
    EXPECT_EQ(model->checkedWithTab, (std::vector<Tab>{Tab::Skills, Tab::Skills}));
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(skills->IsVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(model->ActiveTab(), nullptr);
}

TEST_F(MultitabPopupTest, WithoutASelectableDefaultNoTabOpensAndTheDefaultIdsButtonIsMarked) {
    for (bool refuse : {false, true}) {
        // Two ways to have no selectable default: Boosters has no provider, while Skills has one
        // but is refused by CanSelect.
        auto model = Model(refuse ? Tab::Skills : Tab::Boosters);
        // Must be set before Open, which already tries to select the default.
        if (refuse) model->refused = Tab::Skills;
        auto* view = Open(model);
        SCOPED_TRACE(refuse);
        EXPECT_EQ(model->ActiveTab(), nullptr);
        EXPECT_EQ(ActiveLooks(view), (std::vector<bool>{true, false, false, false}));
        // Hidden so that the second round opens the popup afresh.
        ui->ViewHide(view);
    }
    EXPECT_EQ(TabView("SkillsTab"), nullptr);
}

TEST_F(MultitabPopupTest, ForceSelectTabObeysCanSelect) {
    auto model = Model(Tab::Skills);
    auto* view = Open(model);
    // Refused only after opening, so Skills is open and must stay selected when the forced call is
    // turned down.
    model->refused = Tab::Strategies;
    view->ForceSelectTab(Tab::Strategies);
    EXPECT_EQ(model->SelectedTabId(), Tab::Skills);
    model->refused = Tab::None;
    view->ForceSelectTab(Tab::Strategies);
    EXPECT_EQ(model->SelectedTabId(), Tab::Strategies);
}

TEST_F(MultitabPopupTest, AnEmptyTabListIsLoggedAndSelectsNothing) {
    auto model = std::make_shared<TabsModel>(Tab::Skills, nullptr);
    model->Initialize({});
    EXPECT_TRUE(log->Contains("TabsModel tabViewProvider Initialize Length == 0"));
    EXPECT_FALSE(model->IsAvailable(Tab::Skills));
    // Without tabs even the default id is unavailable, and selecting it directly leaves no active
    // tab.
    model->Select(Tab::Skills, nullptr);
    EXPECT_EQ(model->ActiveTab(), nullptr);
}

}  // namespace
}  // namespace UITests
