// The test battle's popups as shipped: the setup popup's dropdowns show the saved choice, a choice is saved
// at once, and the start button hands over the toggle and the count; the strategy editor opened from it
// edits the strategies and hands them back when it closes; the statistics popup shows the series; a shown
// battle's HUD carries the visual debug panel that moves the battle camera.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Gameplay/TestBattle/TestBattleUIProvider.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "TestBattleFixture.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace TestBattleTests {
namespace {

using namespace Gameplay::TestBattle;

// Runs the shipped popups over a preferences file of the test's own and the checked-in tables.
class TestBattleScreensTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        prefs = std::make_unique<ScopedPrefsFile>();
        statics = LocalStatics();
    }
    void TearDown() override {
        // The UI goes down first, so whatever it might still write on the way lands in the test's
        // file and not in one opened after the path is cleared.
        ShippedUIFixture::TearDown();
        prefs.reset();
    }
    // Reads the term given to the dropdown's first default element, which is the raw strategy name
    // or enemy id. The dropdown must have at least one such element, since front() on an empty
    // list is undefined.
    static std::string Shown(const Engine::Ref<::UI::UIElements::DropdownView>& dropdown) {
        return dropdown.Get()->defaultElementLocalize.front().Get()->Term();
    }

    std::unique_ptr<ScopedPrefsFile> prefs;
    std::shared_ptr<GameShared::Static::Statics> statics;
};

TEST_F(TestBattleScreensTest, TheSetupPopupShowsSavesAndStartsTheChoice) {
    std::vector<TestBattleStartData> started;
    // The callback keeps a reference to the local list, which is declared first and therefore
    // outlives the model.
    auto model = std::make_shared<TestBattleStartPopupViewModel>(
        statics, [&started](const TestBattleStartData& data) { started.push_back(data); });
    auto* view = shipped->ui->ViewShow<TestBattleStartPopupView, TestBattleStartPopupViewModel>(
        TestBattleStartPopupViewModel::ViewId, model);
    Frames(2);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->enemyIdDropdowns.size(), 3u);
    EXPECT_EQ(Shown(view->playerStrategyDropdowns[0]), "Strategy 1");
    EXPECT_EQ(Shown(view->enemyStrategyDropdowns[2]), "Strategy 1");
    EXPECT_EQ(Shown(view->enemyIdDropdowns[0]), "hunter");
    EXPECT_EQ(Shown(view->enemyIdDropdowns[1]), "");
    // The three entries are the empty choice at 0, "hunter" at 1 and "ghoul_brute" at 2.
    EXPECT_EQ(view->enemyIdDropdowns[0].Get()->CreatedElements().size(), 3u);

    // Picking entry 2 in the second dropdown must reach the model, the shown text and the
    // preferences without any further step.
    view->enemyIdDropdowns[1].Get()->OnElementSelected(2);
    EXPECT_EQ(model->EnemyStaticIds, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Shown(view->enemyIdDropdowns[1]), "ghoul_brute");
    EXPECT_NE(Engine::PlayerPrefs::GetString("TestBattleStrategies").find(R"("EnemyStaticIds":[1,2,0])"),
              std::string::npos);

    view->autoBattleToggle.Get()->SetIsOn(true);
    view->autoBattleCountField.Get()->SetText("abc");
    // The handler is called directly so that its exception comes straight to this check. The
    // failed start leaves the popup open, and the same popup is used again below with a valid
    // count.
    EXPECT_THROW(view->OnStartBattleClicked(), std::invalid_argument);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(view->IsVisible());
    view->autoBattleCountField.Get()->SetText("12");
    view->startBattleButton.Get()->Press();
    Frames(2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].AutoBattle);
    EXPECT_EQ(started[0].AutoBattleCount, 12);
    EXPECT_EQ(started[0].EnemyStaticIds, (std::vector<std::string>{"hunter", "ghoul_brute", ""}));
    // Only a start that went through closes the popup.
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(TestBattleScreensTest, TheStatisticsPopupShowsTheBattlesAndTheWinRate) {
    // 3 wins in 8 battles are 37.5 percent, shown as 38% because a half goes to the even number.
    auto* view = shipped->ui->ViewShow<TestBattleStatisticsPopupView, TestBattleStatisticsPopupViewModel>(
        TestBattleStatisticsPopupViewModel::ViewId,
        std::make_shared<TestBattleStatisticsPopupViewModel>(8, 3));
    Frames(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->battleCount.Get()->GetText(), "8");
    EXPECT_EQ(view->winRate.Get()->GetText(), "38%");
}

// Finds the drawer the editor offers for a skill written as "id:level", passing over drawers
// without a target. It gives nullptr when the skill isn't offered. The test asks again after edits
// rather than trusting a pointer taken before them.
StrategySkillDrawer* OfferedSkill(const TestBattleStrategyPopupView& editor, const std::string& id) {
    for (auto* drawer : editor.SkillDrawers())
        if (drawer->Target() && drawer->Target()->Id().ToString() == id) return drawer;
    return nullptr;
}

TEST_F(TestBattleScreensTest, TheStrategyEditorFillsTheSetupsStrategiesAndHandsThemBackOnClose) {
    // No battle is started here, so the start callback is null. The model gets the UI as well,
    // which it needs to open the editor.
    auto model = std::make_shared<TestBattleStartPopupViewModel>(statics, nullptr, shipped->ui);
    auto* setup = shipped->ui->ViewShow<TestBattleStartPopupView, TestBattleStartPopupViewModel>(
        TestBattleStartPopupViewModel::ViewId, model);
    Frames(2);
    ASSERT_NE(setup, nullptr);
    setup->openStrategiesEditorButton.Get()->Press();
    Frames(2);
    // The setup popup opened the editor itself, so the test has to fetch the view by its id.
    auto* editor = shipped->ui->GetUiElement<TestBattleStrategyPopupView>(
        TestBattleStrategyPopupViewModel::ViewId, false, nullptr, -1);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsVisible());
    EXPECT_EQ(editor->manaLimitText.Get()->GetText(), "100");
    EXPECT_EQ(editor->speedLimitText.Get()->GetText(), "100");
    // Without a search text the editor offers each skill of the static tables, whatever its deck.
    EXPECT_EQ(editor->SkillDrawers().size(), statics->GetAll<GameShared::Static::Core::SkillStatic>().size());
    ASSERT_EQ(editor->StrategyDrawers().size(), 1u);
    auto* first = editor->StrategyDrawers()[0];
    EXPECT_EQ(first->strategyNameText.Get()->GetText(), "Strategy 1");
    for (const auto& lock : first->lockedSlots) EXPECT_FALSE(lock.Get()->ActiveSelf()) << "5 slots, 5 limits";

    // A skill of the other deck lights nothing; "mist:1" lights the empty strategy and goes into it.
    auto* strike = OfferedSkill(*editor, "strike:1");
    auto* mist = OfferedSkill(*editor, "mist:1");
    ASSERT_NE(strike, nullptr);
    ASSERT_NE(mist, nullptr);
    strike->button.Get()->Press();
    EXPECT_FALSE(first->IsHighlighted());
    // Pressing select on a strategy that isn't lit must change nothing, so the highlight is what
    // allows a skill to go in.
    first->selectButton.Get()->Press();
    EXPECT_TRUE(model->Strategies[0]->Skills().empty()) << "a Pvp skill never goes into a Pve strategy";
    mist->button.Get()->Press();
    EXPECT_TRUE(first->IsHighlighted());
    first->selectButton.Get()->Press();
    ASSERT_EQ(model->Strategies[0]->Skills().size(), 1u);
    // Adding the skill may have replaced the drawers, so the strategy's drawer is fetched anew
    // before its texts are read.
    first = editor->StrategyDrawers()[0];
    EXPECT_FALSE(first->IsHighlighted());
    // Mist at level 1 is the only skill, so the totals are its own mana of 2 and speed of 1.
    EXPECT_EQ(first->manaText.Get()->GetText(), "2");
    EXPECT_EQ(first->speedText.Get()->GetText(), "1");
    mist = OfferedSkill(*editor, "mist:1");
    EXPECT_TRUE(mist->strategyObject.Get()->ActiveSelf());
    // The offered skill lists the strategies that hold it, by their names.
    EXPECT_EQ(mist->strategiesText.Get()->GetText(), "Strategy 1");

    // A second strategy, renamed, with the same skill; then the skill deleted from the first.
    editor->addStrategyButton.Get()->Press();
    ASSERT_EQ(editor->StrategyDrawers().size(), 2u);
    auto* second = editor->StrategyDrawers()[1];
    EXPECT_EQ(second->strategyNameText.Get()->GetText(), "Strategy 2");
    // The name field is editable, and the new name must show wherever the strategy is named, as in
    // the joined text below.
    second->strategyNameText.Get()->SetText("Rush");
    OfferedSkill(*editor, "mist:1")->button.Get()->Press();
    second->selectButton.Get()->Press();
    // The names are joined in the order of the strategies. The first one still holds the skill, so
    // the same skill may sit in several strategies.
    EXPECT_EQ(OfferedSkill(*editor, "mist:1")->strategiesText.Get()->GetText(), "Strategy 1, Rush");
    first = editor->StrategyDrawers()[0];
    const auto items = first->strategySkillsCollection.Get()->Items();
    ASSERT_EQ(items.size(), 1u);
    // The collection gives its items by a more general type, and the cast reaches the delete
    // button of the skill's own drawer.
    dynamic_cast<BattleStrategyDataSkillDrawer*>(items[0])->deleteButton.Get()->Press();
    EXPECT_TRUE(model->Strategies[0]->Skills().empty());
    // Deleting from the first strategy leaves the second untouched, so the skill now names Rush
    // alone.
    EXPECT_EQ(OfferedSkill(*editor, "mist:1")->strategiesText.Get()->GetText(), "Rush");
    EXPECT_EQ(editor->StrategyDrawers()[0]->manaText.Get()->GetText(), "0");

    // The search keeps the skills whose id text holds it.
    editor->skillNameInput.Get()->SetText("fang:");
    // The search runs over the whole "id:level" text, so the colon ties the match to the end of a
    // skill id. Two drawers remain.
    EXPECT_EQ(editor->SkillDrawers().size(), 2u);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TestBattleStrategies"), "")
        << "nothing is saved before closing";

    // Closing is the moment the edits are handed to the setup model, which then saves them.
    editor->closeButtons[0].Get()->Press();
    Frames(2);
    EXPECT_FALSE(editor->IsVisible());
    ASSERT_EQ(model->Strategies.size(), 2u);
    EXPECT_EQ(model->Strategies[1]->Name, "Rush");
    const auto saved = Engine::PlayerPrefs::GetString("TestBattleStrategies");
    // Only this part of the record is compared: the second strategy under its new name, with the
    // one skill it kept.
    EXPECT_NE(saved.find(R"({"Name":"Rush","DeckType":0,"Skills":[{"StaticId":"mist","Level":1}]})"),
              std::string::npos)
        << saved;
    // The setup popup was made when there was one strategy, so its dropdown has to be rebuilt
    // after the editor closes.
    EXPECT_EQ(setup->playerStrategyDropdowns[0].Get()->CreatedElements().size(), 2u)
        << "the setup offers both strategies";
}

TEST_F(TestBattleScreensTest, AShownBattlesHudStartsTheVisualDebugPanelAtTheCameraAndMovesIt) {
    // The starter's dependencies keep only the address of this source, so it is declared before
    // the starter and destroyed after it.
    Gameplay::NewBattle::Core::Skill::StaticsSkillSource skillSource(*statics);
    BattleStarter::Dependencies dependencies;
    dependencies.skillStatics = &skillSource;
    // A fixed seed makes the battle run the same way each time.
    dependencies.random = std::make_shared<Gameplay::NewBattle::Core::SeededRandom>(1);
    dependencies.createBattleView = [] {
        return Gameplay::NewBattle::View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
    };
    dependencies.destroyBattleView = [](Engine::GameObject* object) { Engine::Object::Destroy(object); };
    dependencies.initializeView = [](Gameplay::NewBattle::View::BattleView& view,
                                     std::shared_ptr<Gameplay::NewBattle::Core::IBattleProcessor> processor,
                                     std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> provider) {
        // Set before Initialize, so the view is already without animations when the battle begins
        // and the wait for its end stays short.
        view.skipAnimations = true;
        view.Initialize(Gameplay::NewBattle::Core::BattleType::PvE, nullptr, std::move(processor),
                        std::move(provider), nullptr, false, Gameplay::NewBattle::View::BattleViewServices{});
    };
    // The provider factory keeps its own copy of this, so it doesn't depend on the fixture's
    // member when it is called later.
    auto ui = shipped->ui;
    dependencies.makeUIProvider = [ui] { return std::make_shared<TestBattleUIProvider>(ui); };
    BattleStarter starter(std::move(dependencies));
    // Counts how often the app asks for the setup popup. No popup is shown here; the count is the
    // sign that the battle is over.
    int setupShown = 0;
    BattleAppStarter::Dependencies app;
    app.statics = statics;
    // A plain pointer, so the starter must outlive the app starter, which the order of declaration
    // ensures.
    app.battleStarter = &starter;
    app.showStartPopup = [&setupShown](const BattleAppStarter::StartCallback&) { ++setupShown; };
    BattleAppStarter appStarter(std::move(app));
    TestBattleStartData data;
    data.PlayerStrategies = {MakeStrategy(*statics, "A", {"fang:1", "mist:1"})};
    // Only the first slot holds an enemy, and only one enemy strategy is given, where the setup
    // popup would hand over three.
    data.EnemyStaticIds = {"hunter", "", ""};
    data.EnemyStrategies = {MakeStrategy(*statics, "B", {"fang:1"})};
    appStarter.StartBattle(data);

    auto* view = starter.CurrentBattleView();
    ASSERT_NE(view, nullptr);
    auto* hud = view->BattleUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetGameObject()->Name(), TestBattleUIProvider::BattleUIId);
    auto* panel = hud->battleVisualDebugPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto* visuals = view->BattleVisuals();
    auto* camera = visuals->battleCamera.Get();
    // Remembered before any slider moves, since the reset is later measured against it.
    const float fieldOfView = camera->FieldOfView();
    // A reference into the battle's visuals, so it must not be read once the view is gone.
    const auto& zoomRange = visuals->cameraZoomMinMax;
    // The panel works with a share of the range from 0 to 1. If the range were 20 to 60, a field
    // of view of 30 would give (30 - 20) / (60 - 20) = 0.25.
    EXPECT_FLOAT_EQ(panel->InitialData().CameraZoom,
                    (fieldOfView - zoomRange.x) / (zoomRange.y - zoomRange.x));
    EXPECT_EQ(panel->InitialData().CameraPosition, view->InitialBattleVisualDebugData().CameraPosition);
    EXPECT_FLOAT_EQ(panel->cameraZoomSlider.Get()->Value(), panel->InitialData().CameraZoom);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy()) << "the test battle's HUD shows its panel";
    // Giving the sliders their first values must not count as a tester's move, or opening the
    // panel would already shift the camera.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), fieldOfView) << "setting the panel up moved the camera";

    // A tester zooms; the other camera values go with the report.
    ASSERT_TRUE(panel->cameraZoomSlider.Get()->slider.Get()->Drag(0.75f));
    // The way back from share to angle: with the same range of 20 to 60, 0.75 would give 20 + 0.75
    // * 40 = 50.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), zoomRange.x + 0.75f * (zoomRange.y - zoomRange.x));
    // The slider for the camera target is on the second page, so the page is turned before the
    // drag.
    panel->secondPageButton.Get()->Press();
    ASSERT_TRUE(panel->cameraTargetXSlider.Get()->slider.Get()->Drag(1.0f));
    // Dragging to 1 puts the target at the upper end of its own range.
    EXPECT_FLOAT_EQ(visuals->cameraLookTransformTarget.Get()->LocalPosition().x,
                    visuals->cameraTargetXPositionMinMax.y);
    panel->resetButton.Get()->Press();
    // The angle has gone to a share and back in floats, so a small difference is allowed.
    EXPECT_NEAR(camera->FieldOfView(), fieldOfView, 1e-4f);
    EXPECT_FLOAT_EQ(panel->cameraZoomSlider.Get()->Value(), panel->InitialData().CameraZoom);
    // One reset covers both pages: the target slider returns to its first value along with the
    // zoom.
    EXPECT_FLOAT_EQ(panel->cameraTargetXSlider.Get()->Value(), panel->InitialData().CameraTargetPosition.x);

    // The battle ends and its view goes; the reused HUD's panel then moves nothing.
    for (int frame = 0; frame < 20000 && setupShown == 0; ++frame) runtime->Step(0.02f);
    // The loop ends at the first count, or after 20000 steps of 0.02 seconds, which is 400 seconds
    // of game time. An assert is needed because the checks below make sense only after the
    // battle's end.
    ASSERT_EQ(setupShown, 1) << "the shown battle never ended";
    Frames(2);
    EXPECT_EQ(starter.CurrentBattleView(), nullptr);
    // The HUD object itself stays, but it must have let go of the battle. From here on only the
    // HUD and its panel may be used; the view, its visuals and the camera may not.
    EXPECT_FALSE(hud->IsInitialized());
    // Under the sanitizer this would catch a report reaching the destroyed view.
    panel->OnResetButtonClicked();
}

}  // namespace
}  // namespace TestBattleTests

#endif
