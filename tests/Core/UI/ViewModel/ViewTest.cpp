/*
 * Checks the exact order in which a view and its model are bound, drawn, subscribed, hidden and
 * released. View and model write to one shared list of steps, so calls that cross between the two
 * can be compared as a single sequence. Most tests use a view whose transition ends only when
 * Finish is called: they show or hide it, look at the steps so far, call Finish and look at the
 * rest. A second kind of view has no transition and shows what happens on the next frame or at
 * once. The message bus passes sound requests to a listener owned by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/UI/Button.h"
#include "UI/Doubles/ManualTransition.h"
#include "UI/Doubles/TraceViews.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using UITests::ManualTransition;
using UITests::Steps;
using UITests::TraceModel;
using UITests::TraceView;

// Sound ids are kept as plain integers, so the whole history can be compared with an expected list
// in one check.
class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        sounds.push_back(static_cast<int>(message.SoundIdValue()));
    }
    std::vector<int> sounds;
};

class ViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = std::make_unique<UITests::UITestCanvas>();
        // The setup callback gives the view a transition on its own object, where Transition()
        // later finds it by component lookup. The plain view registered below gets neither a
        // transition nor sounds from its registration.
        assets->RegisterElement<TraceView>("Animated", [](TraceView& view) {
            view.transition = view.GetGameObject()->AddComponent<ManualTransition>();
            view.openSound = Core::Media::SoundId::PopupOpened;
            view.closeSound = Core::Media::SoundId::ButtonClicked;
        });
        assets->RegisterElement<TraceView>("Plain");
        Core::App::SetAssetsManager(assets);
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        bus->Subscribe(&sounds);
        Core::App::SetMessageBus(bus);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
    }

    // Makes the view before the test calls ViewShow, which then works on the same element. This is
    // the moment to hand over the shared list, so that the view's first bind and draw are recorded
    // next to the model's steps.
    TraceView* View(const std::string& id = "Animated") {
        auto* view = ui->GetUiElement<TraceView>(id, true);
        view->steps = steps;
        return view;
    }
    ManualTransition* Transition(TraceView* view) {
        return view->GetGameObject()->GetComponent<ManualTransition>();
    }
    std::shared_ptr<TraceModel> Model(TraceModel::Callback close = nullptr,
                                      TraceModel::Callback afterHide = nullptr) {
        return std::make_shared<TraceModel>(steps, std::move(close), std::move(afterHide));
    }

    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UITests::PrefabAssets> assets = std::make_shared<UITests::PrefabAssets>();
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    SoundListener sounds;
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
};

TEST_F(ViewTest, ShowBindsBeforeTheAnimationEndsAndSubscribesAfterIt) {
    auto* view = View();
    sounds.sounds.clear();  // the prefab woke hidden, with its close sound
    auto model = Model();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    // The object is active and drawn while the transition is still running. AfterShow and the
    // subscription wait for Finish, so they are missing from this list.
    EXPECT_EQ(*steps, (Steps{"model OnBind", "view OnBind", "Draw"}));
    steps->clear();
    Transition(view)->Finish();
    EXPECT_EQ(*steps, (Steps{"model AfterShow", "OnSubscribe"}));
    EXPECT_EQ(model->View(), view);
    // The list was emptied after the view woke, so it holds the opening sound alone; waiting for
    // the transition adds no second one.
    EXPECT_EQ(sounds.sounds, std::vector<int>{static_cast<int>(Core::Media::SoundId::PopupOpened)});
}

TEST_F(ViewTest, WithoutSubscribeAfterShowTheViewSubscribesInsideShowBeforeTheModelIsBound) {
    auto* view = View();
    // With the flag off, OnSubscribe moves from the last place to the first, ahead of the model's
    // OnBind. Finish then has only AfterShow left to run.
    view->subscribeAfterShow = false;
    ui->ViewShow<TraceView, TraceModel>("Animated", Model());
    Transition(view)->Finish();
    EXPECT_EQ(*steps, (Steps{"OnSubscribe", "model OnBind", "view OnBind", "Draw", "model AfterShow"}));
}

TEST_F(ViewTest, RefreshRedrawsOncePerCallUntilTheUserCloses) {
    auto* view = View();
    auto model = Model();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    // Binding has already drawn the view, so later draws are counted from here. Two changes give
    // two draws, which means that changes are not merged.
    const int drawn = view->draws;
    model->Changed();
    model->Changed();
    EXPECT_EQ(view->draws, drawn + 2);
    model->ProcessClickClose();
    // The hide transition has not been finished at this point, but a change no longer reaches the
    // view: refreshing stops with the close and not with the end of the animation.
    model->Changed();
    EXPECT_EQ(view->draws, drawn + 2);
    EXPECT_TRUE(log->Contains("TraceModel ProcessClickClose"));
}

TEST_F(ViewTest, TheCloseCallbackRunsWhenTheHideStartsAndTheAfterHideCallbackOnceAtItsEnd) {
    auto* view = View();
    int afterHides = 0;
    auto model = Model([this] { steps->push_back("close"); },
                       [&] {
                           ++afterHides;
                           steps->push_back("after-hide");
                       });
    // The handler has to last beyond this statement, although the subscription it returns is a
    // temporary; it is still called when the hide ends.
    view->onAfterHide.Subscribe([this] { steps->push_back("view onAfterHide"); }).Release();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    Transition(view)->Finish();
    steps->clear();

    model->ProcessClickClose();
    EXPECT_EQ(*steps, (Steps{"OnUnsubscribe", "model OnHide", "close"}));
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());  // active during the whole hide animation
    steps->clear();
    Transition(view)->Finish();
    EXPECT_EQ(*steps, (Steps{"model AfterHide", "after-hide", "view onAfterHide"}));
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    // After the hide the view has let go of its model, while the model still names its view.
    EXPECT_EQ(view->Target(), nullptr);
    EXPECT_EQ(model->View(), view);

    // The same model goes through a second full show and hide. Its after-hide callback does not
    // run again, so the count stays at 1.
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    Transition(view)->Finish();
    ui->ViewHide(view);
    Transition(view)->Finish();
    EXPECT_EQ(afterHides, 1);
}

TEST_F(ViewTest, AViewShownAgainDuringItsHideReachesTheModelItStillHolds) {
    auto* view = View();
    auto model = Model();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    // On the first show the view holds no model yet, so there is nothing whose OnShow could be
    // called.
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "model OnShow"), 0);
    Transition(view)->Finish();
    // Finish is not called after this hide, so the view still holds its model when it is shown
    // again.
    ui->ViewHide(view);
    steps->clear();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    // Showing the model that is still held calls its OnShow and OnBind, but the view's own OnBind
    // and Draw are not repeated.
    EXPECT_EQ(*steps, (Steps{"model OnShow", "model OnBind"}));
    Transition(view)->Finish();
    // Finishing the transition now has to complete the show; the interrupted hide must not
    // deactivate the object after all.
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(ViewTest, CloseButtonsWorkOnlyWhileTheViewIsSubscribed) {
    auto* view = View();
    auto* button = Engine::GameObject::Create("close", view->GetTransform())->AddComponent<Engine::Button>();
    view->closeButtons.emplace_back(button);
    int closes = 0;
    auto model = Model([&] { ++closes; });
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    button->Press();  // the show animation runs: not subscribed yet
    EXPECT_EQ(closes, 0);
    Transition(view)->Finish();
    button->Press();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->IsVisible());
    // The hide started by the previous press has not been finished, but the view unsubscribed as
    // it began, so another press does not close the model twice.
    button->Press();
    EXPECT_EQ(closes, 1);
}

TEST_F(ViewTest, SubscribedButtonsAreRemovedWhenTheViewIsUnbound) {
    auto* view = View();
    // The button sits on an object of its own, outside the view, so the subscription is the only
    // link between the two.
    auto* button = Engine::GameObject::Create<Engine::RectTransform>("act")->AddComponent<Engine::Button>();
    int clicks = 0;
    auto model = Model();
    ui->ViewShow<TraceView, TraceModel>("Animated", model);
    view->SubscribeButton(button, [&] { ++clicks; });
    button->Press();
    // Binding a new model drops the subscriptions made under the old one. The next press is not
    // counted, and the total remains 1.
    ui->ViewShow<TraceView, TraceModel>("Animated", Model());  // rebinding unsubscribes the old model
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewTest, AViewWithoutTransitionFinishesItsShowNextFrameAndItsHideAtOnce) {
    auto* view = View("Plain");
    auto model = Model();
    ui->ViewShow<TraceView, TraceModel>("Plain", model);
    EXPECT_EQ(*steps, (Steps{"model OnBind", "view OnBind", "Draw"}));
    // Without a transition the bind still happens inside ViewShow, while the end of the show waits
    // for one frame. The hide below needs no frame: all of its steps are there as soon as ViewHide
    // returns.
    Frames(1);
    EXPECT_EQ(steps->back(), "OnSubscribe");
    // The view counts as blocking while it is shown and stops doing so once it is hidden.
    EXPECT_TRUE(view->IsBlock());
    steps->clear();
    ui->ViewHide(view);
    EXPECT_EQ(*steps, (Steps{"OnUnsubscribe", "model OnHide", "model AfterHide"}));
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->IsBlock());
}

TEST_F(ViewTest, AShowAndHideWithinOneFrameNeverFinishesTheShow) {
    auto* view = View("Plain");
    ui->ViewShow<TraceView, TraceModel>("Plain", Model());
    // The end of the show is still waiting for the next frame, and this hide has to cancel it. The
    // steps are cleared afterwards, so a late AfterShow or OnSubscribe would be the only entry in
    // the list.
    ui->ViewHide(view);
    steps->clear();
    Frames(2);
    EXPECT_EQ(*steps, Steps{});
}

}  // namespace
}  // namespace CoreTests

namespace CoreTests {
namespace {

// Ties one given model to the id of the animated view. The base class takes both from these
// overrides when it shows or hides, so the caller passes just the container.
class TraceProvider final : public Core::UI::ViewModel::BaseViewModelProvider<TraceView, TraceModel> {
public:
    explicit TraceProvider(std::shared_ptr<TraceModel> model) : _model(std::move(model)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _model; }
    std::string View() override { return "Animated"; }

private:
    std::shared_ptr<TraceModel> _model;
};

TEST_F(ViewTest, AProviderShowsAndHidesItsViewInsideTheContainer) {
    auto* container = canvas->Area("Tab");
    auto model = Model();
    TraceProvider provider(model);
    auto [shownModel, shownView] = provider.Show(container);
    EXPECT_EQ(shownModel, model);
    ASSERT_NE(shownView, nullptr);
    // The container does more than select the view: the view made for the provider becomes its
    // direct child.
    EXPECT_EQ(shownView->GetTransform()->Parent(), container);
    EXPECT_TRUE(shownView->IsVisible());
    provider.Hide(container);
    // The visible flag drops as soon as the hide starts; the transition has not been finished
    // here.
    EXPECT_FALSE(shownView->IsVisible());
}

}  // namespace
}  // namespace CoreTests

namespace CoreTests {
namespace {

TEST_F(ViewTest, SetVisibleShowsAndHidesAViewWithItsCallback) {
    auto* view = View();
    int calls = 0;
    // No model is bound and the transition is never finished, yet both callbacks run. They follow
    // the change of the visible flag, not the end of the animation.
    view->SetVisible(true, [&] { ++calls; });
    EXPECT_TRUE(view->IsVisible());
    view->SetVisible(false, [&] { ++calls; });
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace CoreTests

namespace CoreTests {
namespace {

TEST_F(ViewTest, ATransitionThatOutlivesItsViewFinishesWithoutIt) {
    // The transition lives on a separate object, so destroying the view does not destroy it, and
    // it can still try to report the end of the show.
    auto* shared = Engine::GameObject::Create("shared")->AddComponent<ManualTransition>();
    assets->RegisterElement<TraceView>("Borrowing", [shared](TraceView& view) { view.transition = shared; });
    auto* view = ui->GetUiElement<TraceView>("Borrowing", true);
    view->steps = steps;
    ui->ViewShow<TraceView, TraceModel>("Borrowing", Model());
    // The view goes away in the middle of its show animation. Finish must then neither throw nor
    // add a step; the list stays readable because the fixture holds it too.
    Engine::Object::DestroyImmediate(view->GetGameObject());
    steps->clear();
    EXPECT_NO_THROW(shared->Finish());
    EXPECT_EQ(*steps, Steps{});
}

}  // namespace
}  // namespace CoreTests
