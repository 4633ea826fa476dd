// The battle's shipped screens: the result splashes of the location battle provider and what each offers,
// the win splash's reward count-up, and the floating numbers of a fighter's change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Pools/ObjectsPool.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Battle/UI/OfflineBattleUIProvider.h"
#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "UI/Doubles/ShippedUI.h"

namespace {

using Gameplay::Battle::UI::DamageText;
using Gameplay::Battle::UI::DamageUI;
using Gameplay::Battle::UI::OfflineBattleUIProvider;
using Gameplay::Items::InventoryItemPair;
using Gameplay::NewBattle::Core::BattleCharacterStateSnapshot;
using Gameplay::NewBattle::View::BattleView;
using namespace Gameplay::NewBattle::View::UI::Popups;

// Records what the splashes ask of the game.
class RecordingSplashEnvironment final : public IBattleSplashEnvironment {
public:
    // Writes to the same list as the provider's callbacks in MakeProvider, so the tests see the
    // order of calls across both.
    explicit RecordingSplashEnvironment(std::vector<std::string>& calls) : _calls(calls) {}
    void GiveReward(const std::vector<InventoryItemPair>& rewards) override {
        // Only the number of rewards is recorded, not what they are.
        _calls.push_back("GiveReward " + std::to_string(rewards.size()));
    }
    void ShowRewardNotification(const std::vector<InventoryItemPair>& rewards) override {
        _calls.push_back("ShowRewardNotification " + std::to_string(rewards.size()));
    }
    // The three health values differ, so the text "4/90/100" also proves their order on the
    // splash.
    std::uint32_t CurrentHealth() const override { return 4; }
    std::uint32_t MaxHealth() const override { return 90; }
    std::uint32_t HealthLimit() const override { return 100; }
    bool IsScenarioLocation() const override { return scenario; }
    // Read anew at each call, so a count changed while a splash is open takes effect at its next
    // redraw.
    std::int32_t BloodDrops() const override { return blood; }
    Engine::Subscription OnBloodDropsChanged(std::function<void()> handler) override {
        return bloodChanged.Subscribe(std::move(handler));
    }
    void ReplayLocation() override { _calls.push_back("ReplayLocation"); }
    void RestoreHealth() override { _calls.push_back("RestoreHealth"); }
    void OpenBloodShop() override { _calls.push_back("OpenBloodShop"); }
    Tasks::Task<void> LeaveLocationAsync() override {
        _calls.push_back("LeaveLocation");
        return {};
    }
    // The count is stored before the event is raised, because a splash that redraws in its handler
    // reads BloodDrops again.
    void SetBlood(std::int32_t count) {
        blood = count;
        bloodChanged.Invoke();
    }

    bool scenario = false;
    std::int32_t blood = 0;
    Engine::Event<> bloodChanged;

private:
    std::vector<std::string>& _calls;
};

class BattleScreensTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Needs the runtime that the base SetUp has just made.
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        environment = std::make_shared<RecordingSplashEnvironment>(calls);
    }
    // Takes things down in the reverse order of use: the provider holds the UI manager of the
    // shipped UI, and that in turn was built on the runtime which the base fixture ends. The
    // objects pool is global and must not leak into the next test.
    void TearDown() override {
        Core::App::SetObjectsPool(nullptr);
        provider.reset();
        shipped.reset();
        EngineFixture::TearDown();
    }

    // A provider whose every way out of the battle is a callback that adds its name to calls, so a
    // test can compare the complete sequence as one list.
    std::shared_ptr<OfflineBattleUIProvider> MakeProvider() {
        OfflineBattleUIProvider::Dependencies dependencies;
        dependencies.uiManager = shipped->ui;
        dependencies.splashEnvironment = environment;
        dependencies.finishBattleView = [this] { calls.push_back("FinishBattleView"); };
        dependencies.switchLocationUiToEmpty = [this] { calls.push_back("LocationUiToEmpty"); };
        dependencies.switchLocationUiToMainLoop = [this] { calls.push_back("LocationUiToMainLoop"); };
        dependencies.activateLocationCharacter = [this] { calls.push_back("LocationCharacterActive"); };
        auto config = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
        // The battle adds and removes different layers, so that undoing them can be told from
        // applying them again.
        config->cameraAddLayers = {4};
        config->cameraRemoveLayers = {8, 16};
        dependencies.battleModuleConfig = config;
        dependencies.changeGameplayCameraLayers = [this](const std::vector<std::uint32_t>& add,
                                                         const std::vector<std::uint32_t>& remove) {
            // Added layers are written with a plus and removed ones with a minus, in the order
            // passed: {8, 16} and {4} give "CameraLayers +8 +16 -4".
            std::string call = "CameraLayers";
            for (auto layer : add) call += " +" + std::to_string(layer);
            for (auto layer : remove) call += " -" + std::to_string(layer);
            calls.push_back(call);
        };
        dependencies.showRewardSkills = [this] { calls.push_back("ShowRewardSkills"); };
        return std::make_shared<OfflineBattleUIProvider>(std::move(dependencies));
    }

    // Gives null both for an element that does not exist and for one that is hidden, so a single
    // null check covers "not on screen".
    template <class TView>
    TView* Shown(const char* id) {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }

    // Asks for the state in the hierarchy: a button that is itself active inside a hidden group
    // counts as hidden. An unset reference counts as hidden too.
    static bool Visible(const Engine::Ref<Engine::Button>& button) {
        return button && button->GetGameObject()->ActiveInHierarchy();
    }
    static bool Visible(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    std::vector<std::string> calls;
    std::shared_ptr<RecordingSplashEnvironment> environment;
    std::shared_ptr<OfflineBattleUIProvider> provider;
};

// The provider's screens are the shipped elements; a won battle's splash, once on screen, tears the battle
// down and gives the location its screens and character back, and grants the reward when it closes.
TEST_F(BattleScreensTest, TheWinSplashEndsTheBattleWhenShownAndGrantsTheRewardWhenClosed) {
    provider = MakeProvider();
    EXPECT_NE(provider->GetBattleUI(), nullptr);
    EXPECT_NE(provider->GetDamageUI(), nullptr);
    (void)provider->ShowPopupWin({InventoryItemPair("currency_blood", 37)}, 0);
    EXPECT_TRUE(calls.empty()) << "the battle ended before the splash was on screen";
    // The splash comes on screen within these frames, and the battle is torn down by that and not
    // by the request above.
    Frames(2);
    auto* splash = Shown<SplashWinPopupView>("SplashEndWin");
    ASSERT_NE(splash, nullptr);
    // The battle's camera layers are undone: what it removed comes back, what it added goes.
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishBattleView", "LocationUiToEmpty",
                                               "CameraLayers +8 +16 -4", "LocationCharacterActive"}));
    // The amount and the item are checked apart: the text could be right while the drawer is bound
    // to nothing.
    EXPECT_EQ(splash->reward->_countText->GetText(), "37");
    ASSERT_NE(splash->reward->Target(), nullptr);
    EXPECT_EQ(splash->reward->Target()->Id(), "currency_blood") << "the drawer is bound to the first reward";
    // Separates what showing the splash caused from what closing it causes.
    calls.clear();
    ASSERT_FALSE(splash->closeButtons.empty());
    splash->closeButtons.front()->Press();
    Frames(2);
    // The reward comes first, then the location's screens, then the reward skills. As the whole
    // list is compared, it also shows that no reward notification is asked for on this path.
    EXPECT_EQ(calls, (std::vector<std::string>{"GiveReward 1", "LocationUiToMainLoop", "ShowRewardSkills"}));
}

// The count-up of a reward of 37 shows +0 at the start, +18 halfway and +37 from its end on.
TEST_F(BattleScreensTest, TheWinSplashCountsTheRewardUp) {
    provider = MakeProvider();
    (void)provider->ShowPopupWin({InventoryItemPair("currency_blood", 37)}, 0);
    // Steps of no length let the splash appear without using up count-up time; an ordinary frame
    // would already have moved the number on from +0.
    runtime->Step(0.0f);
    runtime->Step(0.0f);
    auto* splash = Shown<SplashWinPopupView>("SplashEndWin");
    ASSERT_NE(splash, nullptr);
    auto* animations = splash->splashWinAnimations.Get();
    ASSERT_NE(animations, nullptr);
    ASSERT_TRUE(animations->IsCalculating());
    auto* text = animations->_bloodText.Get();
    EXPECT_EQ(text->GetText(), "+0");
    // Half of the 0.85 seconds the count takes. Half of 37 is 18.5, shown as the whole number 18.
    runtime->Step(0.425f);
    EXPECT_EQ(text->GetText(), "+18");
    runtime->Step(0.425f);
    EXPECT_EQ(text->GetText(), "+37");
    // At the end the count stops by itself, with the exact reward on display and not a rounded
    // step.
    EXPECT_FALSE(animations->IsCalculating());
}

// What the lose splash offers, by location and configuration: leaving on an event location and nothing
// else; elsewhere the replay, and either restoring (with blood) or the shop (without), never both.
TEST_F(BattleScreensTest, TheLoseSplashOffersTheWaysOnThatApply) {
    // The location and configuration of one splash, followed by the four buttons expected to be
    // visible.
    struct Case {
        const char* name;
        bool scenario;
        bool restoreAvailable;
        bool shopAvailable;
        std::int32_t blood;
        bool left, restart, restore, shop;
    };
    // Enough blood does not bring restoring back when it is switched off, as the third row shows
    // with 5. On the event location everything is enabled and there is blood, and still only
    // leaving is offered.
    const Case cases[] = {
        {"ordinary, no blood", false, true, true, 0, false, true, false, true},
        {"ordinary, blood", false, true, true, 1, false, true, true, false},
        {"ordinary, neither enabled", false, false, false, 5, false, true, false, false},
        {"event location", true, true, true, 3, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the splash is shown, since its first drawing depends on the location and the
        // blood.
        environment->scenario = c.scenario;
        environment->blood = c.blood;
        // The two switches are fixed for the life of a model, so each case needs a new one.
        auto model = std::make_shared<SplashLosePopupViewModel>(nullptr, nullptr, environment,
                                                                c.restoreAvailable, c.shopAvailable);
        auto* view =
            shipped->ui->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>("SplashEndLose", model);
        Frames(2);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Visible(view->leftButton), c.left);
        EXPECT_EQ(Visible(view->scenarioGroup), c.scenario);
        EXPECT_EQ(Visible(view->baseGroup), !c.scenario);
        EXPECT_EQ(Visible(view->restartLevelButton), c.restart);
        EXPECT_EQ(Visible(view->restoreHealthButton), c.restore);
        EXPECT_EQ(Visible(view->shopButton), c.shop);
        // The health line does not depend on the kind of location and is the same in all the
        // cases.
        EXPECT_EQ(view->counter->GetText(), "4/90/100");
        // Hidden and given a frame, so that the next case shows the same element anew with its own
        // model.
        shipped->ui->ViewHide(view);
        Frames(1);
    }
}

// Buying blood while the lose splash is open replaces the shop by restoring; each button does its way on,
// the restart closing the splash before the replay starts.
TEST_F(BattleScreensTest, TheLoseSplashRedrawsOnBloodAndItsButtonsLeadOn) {
    provider = MakeProvider();
    environment->blood = 0;
    // The first callback runs when the splash has been shown, which puts "AfterShow" ahead of the
    // buttons' calls.
    auto model = std::make_shared<SplashLosePopupViewModel>([this] { calls.push_back("AfterShow"); }, nullptr,
                                                            environment, true, true);
    auto* view = shipped->ui->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>("SplashEndLose", model);
    Frames(2);
    ASSERT_TRUE(Visible(view->shopButton));
    // Going to the shop leaves the splash open, as the player comes back to it with the blood
    // bought.
    view->shopButton->Press();
    // The splash redraws inside this call: the buttons are checked straight after it, with no
    // frame between.
    environment->SetBlood(2);
    EXPECT_FALSE(Visible(view->shopButton));
    EXPECT_TRUE(Visible(view->restoreHealthButton));
    // Restoring, unlike the shop, is a way out of the splash and closes it.
    view->restoreHealthButton->Press();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"AfterShow", "OpenBloodShop", "RestoreHealth"}));

    calls.clear();
    // A new model without callbacks, so that calls holds only what the button does.
    auto again = std::make_shared<SplashLosePopupViewModel>(nullptr, nullptr, environment, true, true);
    view = shipped->ui->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>("SplashEndLose", again);
    Frames(2);
    bool closedBeforeReplay = false;
    // Runs as the splash has closed. Were the replay started first, calls would already hold its
    // entry and the flag would stay false.
    auto watch = view->onAfterHide.Subscribe([&] { closedBeforeReplay = calls.empty(); });
    view->restartLevelButton->Press();
    EXPECT_TRUE(closedBeforeReplay);
    EXPECT_EQ(calls, (std::vector<std::string>{"ReplayLocation"}));

    calls.clear();
    // Changed before the splash is shown again, so that the leave button is there to be pressed.
    environment->scenario = true;
    auto leaving = std::make_shared<SplashLosePopupViewModel>(nullptr, nullptr, environment, true, true);
    view = shipped->ui->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>("SplashEndLose", leaving);
    Frames(2);
    view->leftButton->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"LeaveLocation"}));
    EXPECT_FALSE(view->IsVisible());
}

// The lost battle's splash ends the battle once shown, as the won one does.
TEST_F(BattleScreensTest, TheLoseSplashEndsTheBattleWhenShown) {
    provider = MakeProvider();
    (void)provider->ShowPopupLose();
    Frames(2);
    ASSERT_NE(Shown<SplashLosePopupView>("SplashEndLose"), nullptr);
    // The same sequence as after a win, so teardown does not depend on the outcome; no reward is
    // given here.
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishBattleView", "LocationUiToEmpty",
                                               "CameraLayers +8 +16 -4", "LocationCharacterActive"}));
}

// The battle instances make the scene object from the shipped catalogue: the view with its scene half and
// spawn points for teams of one to three.
TEST_F(BattleScreensTest, TheBattleViewAssetComesFromTheShippedCatalogue) {
    auto* object = Core::App::AssetsManager()->CreateObject(BattleView::AssetId, nullptr);
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<BattleView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->BattleVisuals(), nullptr);
    // The shipped asset must play its animations; a view left with skipping on would rush through
    // battles.
    EXPECT_FALSE(view->skipAnimations);
    for (const auto* table :
         {&view->BattleVisuals()->playerPointsByTeamCount, &view->BattleVisuals()->enemyPointsByTeamCount}) {
        // Entry i serves a team of i + 1 and has that many points: one, two and three. Both sides
        // follow the same scheme, so one loop checks them.
        ASSERT_EQ(table->size(), 3u);
        for (std::size_t i = 0; i < table->size(); ++i) {
            EXPECT_EQ((*table)[i].TeamCount, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ((*table)[i].Points.size(), i + 1);
        }
    }
}

// A fighter's change shows health first, then total defence, each signed, on the object of its kind.
TEST_F(BattleScreensTest, AFightersChangeShowsItsHealthThenItsDefenceNumbers) {
    // The damage numbers take their objects from the global pool, so one has to be set before the
    // first is spawned; TearDown removes it.
    auto pool = std::make_shared<Core::Pools::ObjectsPool>();
    Core::App::SetObjectsPool(pool);
    auto* layer = shipped->ui->GetUiElement<DamageUI>(DamageUI::Id, true);
    layer->Show();
    Frames(1);
    // Temporary defence is kept apart from ordinary defence here, and the numbers shown are made
    // from the sum of the two.
    auto state = [](std::uint32_t health, std::uint32_t defence, std::int32_t temp) {
        BattleCharacterStateSnapshot s;
        s.Health = health;
        s.Defence = defence;
        s.TempDefence = temp;
        return s;
    };
    struct Case {
        const char* name;
        BattleCharacterStateSnapshot before, after;
        std::vector<std::string> numbers;  // "<object> <text>"
    };
    // In "shield only" the defence falls from 10 + 2 to 4 + 0, hence -8; in "shield up" it rises
    // from 4 to 7, hence 3. Gains carry no plus sign. A value that does not change shows no
    // number, so the last case shows none at all.
    const Case cases[] = {
        {"hit", state(50, 0, 0), state(20, 0, 0), {"VFX_DamageText -30"}},
        {"heal", state(20, 0, 0), state(45, 0, 0), {"VFX_DamageText_Heal 25"}},
        {"shield only", state(50, 10, 2), state(50, 4, 0), {"VFX_DamageText_BreakShield -8"}},
        {"shield up", state(50, 4, 0), state(50, 4, 3), {"VFX_DamageText_RestoreShield 3"}},
        {"both", state(50, 5, 0), state(40, 0, 0), {"VFX_DamageText -10", "VFX_DamageText_BreakShield -5"}},
        {"nothing", state(50, 5, 0), state(50, 5, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = layer->battleCanvasRoot.Get();
        // No frame passes between the cases, so numbers from earlier ones may still hang here;
        // only children added after this count belong to the case.
        const auto before = root->ChildCount();
        BattleView::SpawnDamage(*layer, {0, 1, 0}, true, c.before, c.after);
        std::vector<std::string> shown;
        for (auto i = before; i < root->ChildCount(); ++i) {
            auto* object = root->GetChild(i)->GetGameObject();
            // The object's name shows which kind of number was chosen, and the child order shows
            // which was spawned first.
            shown.push_back(object->Name() + " " + object->GetComponent<DamageText>()->text->GetText());
        }
        EXPECT_EQ(shown, c.numbers);
    }
}

}  // namespace
