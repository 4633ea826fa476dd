/*
 * Runs the UI manager, a panel state and the loading popup against an asset source that builds its
 * objects in code. The fixture installs that source and a new manager in the application's static
 * slots, and a view requested by id then travels from the manager to CreateObject, which picks the
 * component from the id. Plain elements write their hook calls to one trace shared by the whole
 * program, which is cleared before each test. The loading tests instead hold on to the view models
 * they get back and check which of them the single view is bound to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/UIState.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::UI::UIElement;
using UI::uGUIManager::LoadingPopupViewModel;
using Mode = LoadingPopupViewModel::BackgroundMode;
using Steps = std::vector<std::string>;

// One list serves all elements, so steps of different panels keep their order relative to each
// other. It outlives a test, and without the clear in SetUp it would still hold the steps of the
// test before.
Steps& Trace() {
    static Steps steps;
    return steps;
}

class TracedElement : public UIElement {
protected:
    // The name goes in front because several elements share the trace. As the entry is made before
    // the base call, it stands for the start of the scene change.
    void SetVisible() override {
        Trace().push_back(Name() + (IsVisible() ? " activate" : " deactivate"));
        UIElement::SetVisible();
    }
    void OnShow() override { Trace().push_back(Name() + " OnShow"); }
    void OnHide() override { Trace().push_back(Name() + " OnHide"); }
};

// Counts draws in place of drawing, which lets a test tell a change of the request list that
// redraws the view from one that leaves it alone.
class TracedLoadingView final : public UI::uGUIManager::LoadingPopupView {
public:
    int redraws = 0;

protected:
    void Draw(const std::shared_ptr<LoadingPopupViewModel>& /*viewModel*/) override { ++redraws; }
};

// Makes "LoadingPopupView" objects with a traced view; other ids make plain elements.
class AssetsManagerDouble final : public Core::Data::AssetsManager::AssetsManager {
public:
    // Each call makes a new object and counts it, so the counter shows whether the manager reused
    // an element or asked for another. The id doubles as the object's name.
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        ++created;
        auto* object = Engine::GameObject::Create(id, parent);
        if (id == "LoadingPopupView") {
            object->AddComponent<TracedLoadingView>();
        } else {
            object->AddComponent<TracedElement>();
        }
        return object;
    }
    // The asset objects are made once, inactive, and never wake.
    Engine::GameObject* GetAssetObject(const std::string& id) override {
        // The first request for an id inserts an empty reference, which reads as null and leads to
        // creation; later requests return the stored object.
        auto& asset = assetObjects[id];
        if (asset.Get() == nullptr) {
            auto* holder = Engine::GameObject::Create("Assets");
            // The holder has to be inactive before the child is made under it. Done the other way
            // round, the component would wake as soon as it was added.
            holder->SetActive(false);
            asset = CreateObject(id, holder->GetTransform());
            // Takes back the increment made inside CreateObject, so the counter covers elements
            // made for use and not the asset objects.
            --created;
        }
        return asset.Get();
    }
    int created = 0;
    std::map<std::string, Engine::Ref<Engine::GameObject>> assetObjects;
};

class UIFrameworkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Trace().clear();
        Core::App::SetAssetsManager(assets);
        canvas = std::make_unique<UITests::UITestCanvas>();
        uiManager = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(uiManager);
    }

    // A hidden element that did nothing on wake, so the trace holds only what the test does.
    static TracedElement* AddElement(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        // The object stays inactive until the editor data is set, because waking acts on the
        // on-awake action.
        object->SetActive(false);
        auto* element = object->AddComponent<TracedElement>();
        element->SetEditorData(0, UIElement::UiGroup::Main, UIElement::OnAwakeAction::None);
        object->SetActive(true);
        return element;
    }

    // Passing false looks the view up without creating it, so the result is null until a loading
    // request has made the view.
    TracedLoadingView* LoadingView() {
        return uiManager->GetUiElement<TracedLoadingView>("LoadingPopupView", false);
    }

    std::shared_ptr<AssetsManagerDouble> assets = std::make_shared<AssetsManagerDouble>();
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UI::uGUIManager::UIManager> uiManager;
};

TEST_F(UIFrameworkTest, ShowUpdatesTheSceneBeforeItsHookAndHideAfterIt) {
    auto* panel = AddElement("panel");
    int callbacks = 0;
    panel->Show([&] { ++callbacks; });
    panel->Show([&] { ++callbacks; });  // already visible: nothing
    panel->Hide([&] { ++callbacks; });
    panel->Hide([&] { ++callbacks; });  // already hidden: nothing
    EXPECT_EQ(Trace(), (Steps{"panel activate", "panel OnShow", "panel OnHide", "panel deactivate"}));
    // Four calls were given a callback, but only the first Show and the first Hide changed
    // anything, so two callbacks ran.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// Fills the inherited list from outside; OpenPanels and ClosePanels then work on these entries.
class PanelsState final : public Core::Flow::UIState {
public:
    void Fill(const std::vector<UIElement*>& elements) {
        for (auto* e : elements) uiElements.emplace_back(e);
    }
};

TEST_F(UIFrameworkTest, AUIStateOpensAndClosesItsPanelsInListOrderSkippingDestroyedOnes) {
    auto* first = AddElement("first");
    auto* gone = AddElement("gone");
    auto* last = AddElement("last");
    PanelsState state;
    state.Fill({first, gone, last});
    // Destroys the object at once and not at the end of a frame, so the state already holds a dead
    // entry when it opens. The raw pointer must not be used after this.
    Engine::Object::DestroyImmediate(gone->GetGameObject());

    state.OpenPanels();
    state.ClosePanels();
    // Each panel finishes its activation and hook before the next one starts. Closing goes through
    // the list in the same direction as opening, not in reverse.
    EXPECT_EQ(Trace(), (Steps{"first activate", "first OnShow", "last activate", "last OnShow",
                              "first OnHide", "first deactivate", "last OnHide", "last deactivate"}));
}

TEST_F(UIFrameworkTest, ViewShowMakesTheElementOnceShowsItAndBindsTheModel) {
    auto& loading = uiManager->LoadingManager();
    // The mode is a set of flags: two are combined here, and HasFlag below finds Black but not
    // Image, which was not passed.
    auto model = loading.ShowLoading("loading", Mode::Transparent | Mode::Black, nullptr);
    auto* view = LoadingView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->Target(), model);
    EXPECT_EQ(model->View(), view);
    EXPECT_EQ(model->LocalizationKey(), "loading");
    EXPECT_TRUE(UI::uGUIManager::HasFlag(model->Mode(), Mode::Black));
    EXPECT_FALSE(UI::uGUIManager::HasFlag(model->Mode(), Mode::Image));
    // The request named no progress values, so these three are what a new model starts with.
    EXPECT_EQ(model->ProgressStart(), 0.0f);
    EXPECT_EQ(model->ProgressEnd(), 1.0f);
    EXPECT_EQ(model->ProgressTime(), 3.0f);
    // The logged type name joins namespace and class with a dot and leaves out the unnamed
    // namespace around the class.
    EXPECT_TRUE(log->Contains("UIManager ViewShow LoadingPopupView (CoreTests.TracedLoadingView)"));

    // A second request reuses the element that the first one made, so the count stays at 1.
    loading.ShowLoading("other", Mode::Image, nullptr);
    EXPECT_EQ(assets->created, 1);
}

TEST_F(UIFrameworkTest, LoadingRequestsStackAndTheViewHidesWithTheLastOne) {
    auto& loading = uiManager->LoadingManager();
    auto a = loading.ShowLoading("a", Mode::Image, nullptr);
    auto b = loading.ShowLoading("b", Mode::Black, nullptr);
    auto* view = LoadingView();
    EXPECT_EQ(view->Target(), b);

    // The newest request owns the view. Closing it hands the view back to the one below, and the
    // view hides only when the list is empty.
    loading.HideLoading(b);
    EXPECT_EQ(view->Target(), a);
    EXPECT_TRUE(view->IsVisible());
    loading.HideLoading(a);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(loading.ActiveViewModels().empty());
}

TEST_F(UIFrameworkTest, ClosingTheOlderRequestFirstKeepsTheNewerOnScreenWithoutRedrawing) {
    auto& loading = uiManager->LoadingManager();
    auto a = loading.ShowLoading("a", Mode::Image, nullptr);
    auto b = loading.ShowLoading("b", Mode::Black, nullptr);
    auto* view = LoadingView();
    // The count is taken after both requests have been shown. Closing the older one does not
    // change the target, so it must add nothing to this number.
    const int redraws = view->redraws;

    loading.HideLoading(a);
    EXPECT_EQ(view->Target(), b);
    EXPECT_EQ(view->redraws, redraws);
    EXPECT_TRUE(view->IsVisible());
    loading.HideLoading(b);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(UIFrameworkTest, ClosingARequestTwiceChangesNothingMore) {
    auto& loading = uiManager->LoadingManager();
    auto a = loading.ShowLoading("a", Mode::Image, nullptr);
    auto b = loading.ShowLoading("b", Mode::Image, nullptr);
    loading.HideLoading(b);
    // The second close has to notice that b is no longer listed. If it simply dropped the last
    // entry, it would remove a and hide a view that is still needed.
    loading.HideLoading(b);
    EXPECT_EQ(loading.ActiveViewModels(), std::vector<std::shared_ptr<LoadingPopupViewModel>>{a});
    EXPECT_EQ(LoadingView()->Target(), a);
    EXPECT_TRUE(LoadingView()->IsVisible());
    loading.HideLoading(a);
    loading.HideLoading(a);
    EXPECT_FALSE(LoadingView()->IsVisible());
}

TEST_F(UIFrameworkTest, LookupsThatFindNothingOrTheWrongTypeAreReported) {
    EXPECT_EQ(uiManager->GetUiElement<TracedElement>("Missing", false), nullptr);
    // Hiding an element that does not exist leaves a log entry, but neither throws nor creates the
    // element.
    uiManager->ViewHide<TracedElement>("Missing");
    EXPECT_TRUE(log->Contains("UIManager ViewHide "));
    EXPECT_EQ(assets->created, 0);

    ASSERT_NE(uiManager->GetUiElement<TracedElement>("Panel", true), nullptr);
    // A missing element gives null, whereas one that exists with another type throws: this id was
    // made as a TracedElement just above.
    EXPECT_THROW((void)uiManager->GetUiElement<TracedLoadingView>("Panel", false), std::bad_cast);

    // No element with the id used below exists yet, so creating it needs the asset source; without
    // one the call throws and does not return null.
    Core::App::SetAssetsManager(nullptr);
    EXPECT_THROW((void)uiManager->GetUiElement<TracedElement>("Other", true), std::logic_error);
}

TEST_F(UIFrameworkTest, ReleaseSubMeshUIIgnoresANullRoot) {
    EXPECT_NO_THROW(UI::uGUIManager::UIManager::ReleaseTextSubMeshes(nullptr));
    // A null root is passed over silently: not even a log entry is made.
    EXPECT_EQ(log->Count(), 0u);
}

}  // namespace
}  // namespace CoreTests
